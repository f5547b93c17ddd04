#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace zestova {

/// Hides some objects for as long as its popup is shown, and then shows them all.
class PopupHandler : public Component {
public:
  explicit PopupHandler(std::vector<Handle<Object>> objects = {}) : ObjectsToDisable(std::move(objects)) {}

  std::vector<Handle<Object>> ObjectsToDisable;

  void OnEnabled() override { ShowAll(false); }
  void OnDisabled() override { ShowAll(true); }

private:
  void ShowAll(bool shown);
};

/// Switches stations and buttons off for good. They stay visible.
class DisableAllTouch : public Component {
public:
  std::vector<Handle<Object>> ObjectToDisable, AllButtons;

  void DisableTouch();
};

/// Whether the newest level-end popup has finished opening. Reached by `Shared<AnimationEnding>()`.
struct AnimationEnding {
  bool isanimationFinished = false;
};

/// Clears that flag when it is created. On the root of a popup frame it sets it again when the frame has opened;
/// elsewhere an animation calls OnAnimationFinishedPlaying.
class AnimationEndingEvent : public Component {
public:
  void OnAnimationFinishedPlaying();

  void OnCreated() override;
};

} // namespace zestova
