#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace zestova {

/// Flies a newly won key from its level's button to the level list's key count. It sits on the list's root.
class MedalAnimator : public Component {
public:
  /// The flight starts within `window`, even when the button is scrolled out of it.
  MedalAnimator(Object& medalImg, Object& finalPos, Object& window);

  /// Of several keys, the last one named flies.
  void SetMoveTarget(Object& btnMedalIcon);
  bool IsMovementAvailable() const { return bool(medalBtnPos_); }
  Routine MoveMedalToDestination();

  void OnDisabled() override;

private:
  /// Lays the flying key over the icon that it starts from.
  void SetInitialSettings();

  Handle<Object> medalImg_, finalPos_, window_, medalBtnPos_;
};

} // namespace zestova
