#pragma once

#include "engine/scene/component.h"

#include <array>

namespace zestova {
class Text;
} // namespace zestova

namespace zestova::sidegame {

/// 0 when the goal was missed.
int StarsFor(int score, int goal);

/// The figures of the win popup or the lose popup.
class ResultPopup : public Component {
public:
  struct Parts {
    Handle<Text> ingredientsScore, tipsScore, goalFinal, ladderNote;
    /// Empty on the lose popup.
    std::array<Handle<Object>, 3> stars;
  };

  explicit ResultPopup(Parts parts) : parts_(std::move(parts)) {}

  /// Once the ladder has moved.
  void Fill(int goal, int stars);

private:
  Parts parts_;
};

void ShowTimeAttackEnd(Run& run, int score);
/// "WinMenu", "LoseMenu" and "TimeAttackEndMenu".
void AddResultPopups(Run& run);

} // namespace zestova::sidegame
