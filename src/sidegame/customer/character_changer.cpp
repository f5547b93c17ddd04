/*
 * Loads the looks once and swaps the sprites of the recorded slots to dress the figure as another
 * customer.
 */
#include "sidegame/customer/character_changer.h"

#include "engine/core/json_asset.h"
#include "engine/draw/image.h"

#include <nlohmann/json.hpp>

namespace zestova::sidegame {

CharacterChanger::CharacterChanger(std::vector<Slot> slots) : CharacterReferences(std::move(slots)) {
  const auto file = ReadJsonAsset("Characters/Looks.json");
  for (nlohmann::json look : file.at("looks")) {
    // Common entries overwrite a look's own, as update replaces keys that exist.
    look.update(file.at("common"));
    ListOfCharacters.push_back(look.get<CharacterStruct>());
  }
}

void CharacterChanger::ChangeCharacter(int number) {
  const CharacterStruct& look = ListOfCharacters.at(number);
  for (const Slot& slot : CharacterReferences) {
    const std::string& sprite = look.at(slot.picture);
    // An empty name stays empty instead of becoming the bare folder path.
    slot.image->SetSprite(sprite.empty() ? sprite : "diner-guests/" + sprite);
  }
}

} // namespace zestova::sidegame
