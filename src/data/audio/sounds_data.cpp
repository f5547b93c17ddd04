/*
 * Reads a catalogue from JSON into a list and searches it by sound. Entries are checked on
 * loading, so a bad one fails there and not when it is first played.
 */
#include "data/audio/sounds_data.h"

#include "engine/core/json_asset.h"

#include <algorithm>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zestova {

SoundsData SoundsData::Load(std::string_view catalogue) {
  const auto file = ReadJsonAsset(fmt::format("sounds/{}.json", catalogue));
  SoundsData data;
  for (const auto& entry : file.at("AllSounds")) {
    const std::string name = entry.at("sName");
    const std::optional<Sound> sound = SoundNamed(name);
    if (!sound) throw std::runtime_error(fmt::format("{} names an unknown sound: {}", catalogue, name));
    data.AllSounds.push_back({*sound, entry.at("clip"), entry.at("loop"), entry.at("voulme")});
  }
  return data;
}

const SoundsInfo* SoundsData::Find(Sound name) const {
  const auto found = std::ranges::find(AllSounds, name, &SoundsInfo::sName);
  // Points into AllSounds, so it holds until that list changes or goes.
  return found == AllSounds.end() ? nullptr : &*found;
}

} // namespace zestova
