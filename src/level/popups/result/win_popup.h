#pragma once

#include "data/campaign/selection.h"
#include "level/popups/result/result_popup.h"

#include <array>
#include <optional>

namespace zestova {

class Image;
class Text;

/// The template "GameWinPopup": the stars, coins and key of a won level, which are already in the save.
class WinPopup : public ResultPopup {
public:
  struct Parts {
    Handle<Text> levelNumber, starText, CoinsCount, MedalCount, recipeUnlockTxt;
    Handle<Object> recipeTag;
    /// Shown when this play won the key.
    Handle<Object> keyGlory;
    std::array<Handle<Object>, 3> stars;
    /// Each icon's parent is its slot.
    std::array<Handle<Image>, 4> targetIcons;
  };
  Parts parts;

  void OnNextBtn();
  void ReplayPressed();
  void OnCrossBtn();

  void OnCreated() override;
  void OnEnabled() override;

private:
  void ShowRecipeLine();
  void ShowTargetIcons();
  void ShowStars();
  void SelectNextLevel();

  /// The won level, for as long as the selection stands on the one after it.
  std::optional<Selection> movedOnFrom_;
};

/// Whether Next must lead to the map, which has a hint to give or keys to ask for.
bool GetCanReturn(const SaveStore& prefs, const Selection& won);

void BuildWinPopup(Object& root);

} // namespace zestova
