/*
 * Runs one map hint at a time: ShowThisTutorial clears the last one, Prepare sets the map up at
 * once, and the Reveal routine brings the message after the hint's wait and takes answers a moment
 * later. tutorialID, isTutorialActive and FinishedTyping carry the state from that routine to the
 * button handlers. OK, the subject's button and a restaurant tap all end in onChalkButton, while
 * the chef and the continue button go through onTutorialImageButton. Which hints are done is kept
 * in the preferences.
 */
#include "menus/hints/tutorial_level_screen.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/selection.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/widgets/scroll_view.h"
#include "level/boosters/booster_stock.h"
#include "level/boosters/boosters_control.h"
#include "menus/hints/hint_view.h"
#include "menus/levels/medal_dishes.h"
#include "menus/levels/new_level_popup.h"
#include "menus/levels/select_level_popup.h"
#include "menus/map/res_scene_controler.h"
#include "menus/map/select_world_control.h"
#include "menus/upgrades/kitchen_shop.h"
#include "menus/upgrades/kitchen_upgrade_items.h"

#include <algorithm>

namespace zestova {
namespace {

namespace keys = SharedPreferences;
using namespace hint;

// Taps in this time after the message appears are ignored, because FinishedTyping is still false.
constexpr float kSecondsToRead = 0.5f;

// Needs the booster hints to have consecutive ids. Their order is also that of the boosters, as id
// - kBurnProofBooster serves as an index: kBurnProofBooster itself gives 0.
bool IsAboutABooster(int id) {
  return id >= kBurnProofBooster && id <= kDoubleCreditBooster;
}

// The OK leaves kKeysMatter and the ids from kBurnProofBooster to kFreeUpgrade unmarked. The
// booster hints among them were already marked in Prepare.
bool IsDoneByItsOk(int id) {
  return id != kKeysMatter && (id < kBurnProofBooster || id > kFreeUpgrade);
}

HintView::Opening OpeningFor(MapHint::Subject subject) {
  if (subject == MapHint::Subject::Town) return HintView::Opening::Everywhere;
  return subject == MapHint::Subject::Restaurant ? HintView::Opening::Subject : HintView::Opening::None;
}

// The level-start popup's target and time stand side by side, and the second level beside the first: an arrow between
// them would cover one of them.
HintView::Arrow ArrowFor(MapHint::Subject subject) {
  using enum MapHint::Subject;
  const bool besideAnother = subject == Targets || subject == Timer || subject == SecondLevel;
  return besideAnother ? HintView::Arrow::Outside : HintView::Arrow::FacingTheMiddle;
}

} // namespace

// Fills in only parts.view. The other parts must be set before a hint is shown, since DisableAll
// uses the counters, the buttons and the scroll view without a check.
TutorialLevelScreen& AddMapHints(Object& canvas) {
  Object& root = canvas.AddFillingChild("MapHints");
  TutorialLevelScreen& hints = root.Add<TutorialLevelScreen>();
  hints.parts.view = AddHintView(root);
  const HintView::Parts& view = hints.parts.view->parts;
  view.okButton->clicked.Connect(hints, &TutorialLevelScreen::onChalkButton);
  // Shares the OK's handler, so a tap on the subject answers the hint just as OK does.
  view.subjectButton->clicked.Connect(hints, &TutorialLevelScreen::onChalkButton);
  view.chefButton->clicked.Connect(hints, &TutorialLevelScreen::onTutorialImageButton);
  view.continueButton->clicked.Connect(hints, &TutorialLevelScreen::onTutorialImageButton);
  return hints;
}

void TutorialLevelScreen::OnCreated() {
  Game().SetInstance(*this);
}

bool TutorialLevelScreen::IsDone(int id) const {
  return Prefs().Flag(keys::TutLevelScreen.at(id));
}

void TutorialLevelScreen::MarkDone(int id) {
  Prefs().SetFlag(keys::TutLevelScreen.at(id), true);
}

// Counts direct children only; a subject deeper inside the group gives false.
bool TutorialLevelScreen::PointsInto(const Object& group) const {
  if (!IsBusy()) return false;
  const Handle<Object> subject = SubjectOf(tutorialID);
  return subject && subject->Parent() == &group;
}

// Asks the view rather than isTutorialActive, which stays false throughout the hint's wait time.
bool TutorialLevelScreen::IsBusy() const {
  return parts.view->Self().IsShown();
}

// Stops the routine first, or a Reveal that is still waiting would present its message after the
// view was hidden. tutorialID keeps its value, which onChalkButton reads after this call.
void TutorialLevelScreen::DisableAll() {
  Stop(reveal_);
  isTutorialActive = FinishedTyping = false;
  parts.view->Self().Hide();
  DisableObjects(MapHint::Leaves::Everything);
  parts.worldScrollRect->playerMayScroll = true;
}

// Nothing hides both halves, Everything shows both, and any other value shows the counters alone.
void TutorialLevelScreen::DisableObjects(MapHint::Leaves leaves) {
  parts.counters->Show(leaves != MapHint::Leaves::Nothing);
  parts.buttons->Show(leaves == MapHint::Leaves::Everything);
}

// Clears the current hint before looking whether the new one is done, so asking for a done hint
// leaves none on show.
void TutorialLevelScreen::ShowThisTutorial(int id) {
  DisableAll();
  if (IsDone(id)) return;
  tutorialID = id;
  Log("tut id is: {}", id);
  Prepare(id);
  reveal_ = Start(Reveal(id));
}

void TutorialLevelScreen::Prepare(int id) {
  const MapHint& hint = HintWithId(id);
  parts.view->Shield();
  DisableObjects(hint.leaves);
  parts.worldScrollRect->playerMayScroll = hint.subject == MapHint::Subject::Town;

  if (id == kFirstRestaurant) {
    parts.worldScrollRect->SetOffset(0);
    // The restaurant stands nearly half the window high with its name and keys below it: a small stretch is enough, and
    // a big one would throw its roof out of the window and its name over the road.
    PunchScale(*SubjectOf(id), {0, 0.15f}, 1);
  } else if (IsAboutABooster(id)) {
    // Marked together with the gift and not at the OK: a player who leaves before answering is not
    // given the trial boosters a second time.
    MarkDone(id);
    GiveTrialBoosters(Prefs(), id - kBurnProofBooster);
    parts.mLevelPopup->parts.boosters->Self().Hide().Show();
  }
}

Routine TutorialLevelScreen::Reveal(int id) {
  const MapHint& hint = HintWithId(id);
  const HintView::Parts& view = parts.view->parts;
  co_await Seconds(hint.waitTime);
  // The text comes from the hint table, so its placeholders are checked only here, at run time. A
  // message may use {stars}, {restaurant}, both or neither; an unknown name makes fmt throw.
  const std::string message =
      fmt::format(fmt::runtime(hint.message), fmt::arg("stars", Shared<GameData>().RequiredStarsForMedal),
                  fmt::arg("restaurant", Prefs().GetString(keys::restaurantName.at(Shared<Selection>().lUR))));
  // Looks the subject up after the wait, so the hole is laid around what stands there now.
  parts.view->Present(message, hint.sad, SubjectOf(id), OpeningFor(hint.subject), ArrowFor(hint.subject));
  // kWelcome has no OK. It gets the continue button below instead, which leads on to the first
  // restaurant's hint.
  view.okButton->Self().Show(id != kWelcome);
  view.okButton->SetInteractable(false);
  view.continueButton->Self().Hide();
  isTutorialActive = true;

  co_await Seconds(kSecondsToRead);
  FinishedTyping = true;
  view.okButton->SetInteractable(true);
  view.continueButton->Self().Show(id == kWelcome);
}

// Gives null for Nothing and Town, so callers must check before they use the result.
Handle<Object> TutorialLevelScreen::SubjectOf(int id) const {
  const SelectLevelPopup::Parts& level = parts.mLevelPopup->parts;
  const KitchenUpgradeItems::Parts& kitchen = parts.KitchenUpgradeScreen->parts;
  const int restaurant = id == kFirstRestaurant ? GameData::FirstRestaurantIndex : Shared<Selection>().lUR;
  switch (HintWithId(id).subject) {
    using enum MapHint::Subject;
  case Restaurant: return Instance<ResSceneControler>()->parts.restaurants[restaurant]->Self();
  case SecondLevel: return parts.levelList->LevelButton(1);
  case Targets: return level.targetArea;
  case Timer: return level.timerArea;
  case KeyDishes: return level.dishes->Self();
  case Booster: return level.boosters->boosters[id - kBurnProofBooster].button->Self();
  case UpgradeButton: return level.UpgradeBtn->Self();
  // freeItem_ must have been chosen before a hint about a kitchen item is prepared.
  case KitchenItem: return kitchen.cards[freeItem_].button->Self();
  case ItemDetails: return kitchen.detailsArea;
  case BuyButton: return kitchen.UpgradeBtb->Self();
  case KeyBar: return parts.medalBarObj;
  case LifeBar: return parts.lifeBarObj;
  case AchievementsButton: return parts.achivementBtnObj;
  case ChallengeButton: return parts.challengeBtn;
  case Nothing:
  case Town: break;
  }
  return nullptr;
}

// Moves kWelcome on to the next hint and closes kFreeUpgrade without marking it done. During other
// hints the tap does nothing.
void TutorialLevelScreen::onTutorialImageButton() {
  if (!FinishedTyping) return;
  if (tutorialID == kFreeUpgrade) DisableAll();
  if (tutorialID != kWelcome) return;
  PlayClick(*this);
  MarkDone(kWelcome);
  ShowThisTutorial(kFirstRestaurant);
}

bool TutorialLevelScreen::AcceptRestaurantTap() {
  // FinishedTyping is tested first: before the first hint it is false and tutorialID is -1, so
  // that id never reaches HintWithId here.
  if (!FinishedTyping || HintWithId(tutorialID).subject != MapHint::Subject::Restaurant) return false;
  onChalkButton();
  return true;
}

void TutorialLevelScreen::onChalkButton() {
  if (!FinishedTyping) return;
  PlayClick(*this);
  if (IsDoneByItsOk(tutorialID)) MarkDone(tutorialID);
  // Comes before ActOnOk, so that whatever starts there is not torn down again by this call.
  DisableAll();
  Log("hint {} was answered", tutorialID);
  ActOnOk(tutorialID);
}

} // namespace zestova
