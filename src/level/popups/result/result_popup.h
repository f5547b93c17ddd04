#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Popup;

/// What the win and the loss popup share: both stay until the screen is left, and lead to the level-start popup or to
/// the map.
class ResultPopup : public Component {
protected:
  /// The buttons wait for the opening animation.
  bool HasOpened() const;
  /// For the level that is selected now.
  void ShowLevelStartPopup();
  void ReturnToLevelScreen();

private:
  Handle<Object> levelDiscriptionPopup_;
};

struct ResultLook {
  const char* title;
  /// The chef's pose, who rises from the bottom of the screen beside the panel.
  const char* chef;
  /// How long the opening lasts; the buttons come in at its end.
  float openSeconds;
};

/// The frame of either popup. The chef is the root's descendant "Chef/Figure".
Popup& AddResultFrame(Object& root, const ResultLook& look);
/// Holds a button back until it will answer.
void RevealAtEndOfOpening(Object& button, const ResultLook& look);
inline constexpr float kResultButtonRow = -268;

} // namespace zestova
