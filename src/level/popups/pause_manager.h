#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Popup;

/// Pauses, resumes and quits the level. `Instance<PauseManager>()` is empty outside a kitchen.
class PauseManager : public Component {
public:
  struct Parts {
    Handle<Popup> pausePopUp;
    Handle<Object> LooseLifePopup;
  };
  Parts parts;
  bool isPaused = false;

  void PauseGame();
  /// Without the advertisement, the count and the silence.
  void PauseGameForTutorial();
  void UnPauseGame();

  /// The popup's resume and quit buttons.
  void CrossPressed();
  void QuitPressed();

  void OnCreated() override;

private:
  Routine Resume();
};

/// The manager with its hidden popups, "PausePopup" and "LooseLifePopup".
PauseManager& AddPause(Object& canvas);

} // namespace zestova
