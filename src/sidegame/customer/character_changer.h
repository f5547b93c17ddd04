#pragma once

#include "engine/scene/component.h"

#include <map>
#include <string>
#include <vector>

namespace zestova {
class Animator;
class Image;
} // namespace zestova

namespace zestova::sidegame {

inline constexpr int kCustomerTypes = 7, kLooksOfType = 3;

/// Dresses the one customer figure. A look gives a sprite for each of the rig's pictures ("head", "upperArm"...), and
/// a picture may fill several slots, such as the left and the right arm.
class CharacterChanger : public Component {
public:
  using CharacterStruct = std::map<std::string, std::string>;
  struct Slot {
    Handle<Image> image;
    std::string picture;
  };

  /// Reads the looks.
  explicit CharacterChanger(std::vector<Slot> slots);

  std::vector<CharacterStruct> ListOfCharacters;

  void ChangeCharacter(int number);

private:
  std::vector<Slot> CharacterReferences;
};

struct Customer {
  Handle<CharacterChanger> rig;
  Handle<Animator> animator;
  /// The steam from a mad customer's ears.
  Handle<Object> particlesHolder;
};

/// `at` is where the elbows meet the counter. The arms are drawn in front of whatever is added later.
Customer AddCustomer(Object& parent, Vec2 at);

} // namespace zestova::sidegame
