#pragma once

#include "engine/scene/component.h"

namespace zestova {
class Animator;
class Image;
} // namespace zestova

namespace zestova::sidegame {

/// What the two power-ups do to a clock.
inline constexpr int kAddedSeconds = 10;
inline constexpr float kFreezeSeconds = 5;

/// A bar that goes from green through yellow to red as it empties, and ices over during a freeze.
struct TimeBar {
  Handle<Image> fill;
  /// Has the states "IceArriving" and "IceDeparting".
  Handle<Animator> ice;

  void SetFill(float amount) const;
  void ChangeFill(float by) const;
};

TimeBar AddTimeBar(Object& parent, std::string name, std::string iceName, Vec2 at, Vec2 size);
/// Makes a picture the ice of a freeze: unseen until "IceArriving".
Animator& AnimateIce(Object& ice);

} // namespace zestova::sidegame
