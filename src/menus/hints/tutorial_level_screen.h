#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "menus/hints/hint_table.h"

namespace zestova {

class HintView;
class KitchenUpgradeItems;
class NewLevelPopup;
class ScrollView;
class SelectLevelPopup;

/// The map's one-time hints: when each is due, and what its OK does. It lives with the map screen, and
/// Instance<TutorialLevelScreen>() is empty on every other. Whatever a hint hides comes back when it goes.
class TutorialLevelScreen : public Component {
public:
  struct Parts {
    Handle<HintView> view;
    Handle<ScrollView> worldScrollRect;
    /// The two halves of the map's interface.
    Handle<Object> counters, buttons;
    Handle<Object> medalBarObj, lifeBarObj, achivementBtnObj, challengeBtn;
    Handle<NewLevelPopup> levelList;
    Handle<SelectLevelPopup> mLevelPopup;
    Handle<KitchenUpgradeItems> KitchenUpgradeScreen;
  };
  Parts parts;

  int tutorialID = -1;
  /// A hint is on show.
  bool isTutorialActive = false;
  /// The hint has been up long enough to be answered.
  bool FinishedTyping = false;

  /// Replaces the current hint by this one, unless it is done.
  void ShowThisTutorial(int id);
  /// Shows what is due about the level on the level-start popup.
  void ShowLevelSelectTut();
  /// The OK button.
  void onChalkButton();
  /// A tap on the chef.
  void onTutorialImageButton();
  /// Answers a hint that asks for a tap on a restaurant. False during any other.
  bool AcceptRestaurantTap();
  void DisableAll();
  /// A hint is on show or about to be.
  bool IsBusy() const;
  /// The present hint is about a child of `group`.
  bool PointsInto(const Object& group) const;

  void OnCreated() override;
  void OnStarted() override;

private:
  bool IsDone(int id) const;
  void MarkDone(int id);
  void DisableObjects(MapHint::Leaves leaves);
  void Prepare(int id);
  Routine Reveal(int id);
  Handle<Object> SubjectOf(int id) const;
  void ActOnOk(int id);
  /// The first kitchen item whose next upgrade costs nothing, which the upgrade hints lead to; none once the player has
  /// taken every free upgrade.
  std::optional<int> FreeUpgrade() const;
  void SkipUpgradeHints();

  bool IsMapClear() const;
  Routine GuideArrival();
  Routine AnnounceNews(bool challenge);

  RoutineId reveal_ = RoutineId::None;
  /// The kitchen item that the upgrade hints lead to.
  int freeItem_ = 0;
};

TutorialLevelScreen& AddMapHints(Object& canvas);

} // namespace zestova
