#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace zestova {

class Image;
class LevelButtonConfig;
class MedalAnimator;
class Popup;
class ScrollView;
class Text;

inline constexpr int kLevelsPerSlab = 4;

/// The list of the chosen restaurant's levels, a popup of the map. It is built afresh from the save at each showing.
class NewLevelPopup : public Component {
public:
  struct Parts {
    Handle<Popup> popup;
    Handle<Image> building, keysBar;
    Handle<Text> findBtnTxt;
    Handle<ScrollView> scrollerView;
    Handle<MedalAnimator> keyFlight;
    Handle<Object> levelDescpPopup;
  };
  Parts parts;

  /// `currentLevel` is a global index.
  void SelectedLevel(int currentLevel);
  void FindBtnPressed();
  void CloseThisPopup();
  /// The button of the level with that index in the restaurant.
  Object& LevelButton(int localLevel) const;

  void OnEnabled() override;
  void OnDisabled() override;

private:
  void AddButtons();
  void SetFindKeyBtn(int keysHave, int levelsinRes);
  /// From a global index to one within the restaurant, which it also makes the selection's.
  int GetLevelIndex(int level);
  void ScrollNow();
  Routine Settle();
  Routine FindMissingKeys();
  Routine FlyNewKey();
  void OfferFirstHint();

  int restId_ = 0;
  /// The row to scroll to; -1 for none.
  int uLSN_ = -1;
  std::vector<Handle<LevelButtonConfig>> levelBtns_;
};

/// Adds the hidden list to the map's canvas.
NewLevelPopup& AddLevelList(Object& canvas, Object& levelDescpPopup);
/// Adds the button of a level to the list's view, which grows to hold it.
LevelButtonConfig& AddLevelButton(ScrollView& view, int localLevel);

} // namespace zestova
