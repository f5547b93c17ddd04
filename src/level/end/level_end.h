#pragma once

#include "data/audio/sound.h"
#include "engine/scene/component.h"

namespace zestova {

class MainGameController;
class Particles;
class TopBar;

/// Ends a level once the controller says that it is over: fixes the result, stores it, and presents the win or the
/// loss popup with the prompt or advertisement that is due. It sits beside the controller.
class LevelEnd : public Component {
public:
  struct Parts {
    Handle<MainGameController> controller;
    Handle<TopBar> topBar;
    /// Invisible. From the bell on it keeps taps off the kitchen, the boosters and the pause button.
    Handle<Object> shield;
    Handle<Object> blackScreen;
    Handle<Particles> AnimSnow;
  };
  explicit LevelEnd(Parts parts) : parts_(std::move(parts)) {}

  void Begin() { Start(processGameFinish()); }
  void SendLevelFinishEvent(bool isQuiting);

private:
  Routine processGameFinish();
  Routine Win();
  Routine Lose();
  Routine DimTheKitchen();
  void DealWithCustomers();
  void ShowLevelCompletedTutorialMsg();
  void PlayInPlaceOfMusic(Sound sound);

  Parts parts_;
  bool won_ = false;
};

LevelEnd& AddLevelEnd(Object& canvas, MainGameController& controller, TopBar& topBar);

} // namespace zestova
