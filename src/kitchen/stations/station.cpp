/*
 * Looks up the shared kitchen, level and tutorial state on each call, so stations keep no copies
 * of it. It also counts ingredient slots, stores tutorial progress under keys for each restaurant,
 * and lets a tap through only if the tutorial agrees.
 */
#include "kitchen/stations/station.h"

#include "data/campaign/selection.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "kitchen/open_kitchen.h"
#include "level/level_state.h"
#include "level/tutorial_state.h"

#include <algorithm>

namespace zestova {

namespace {

namespace keys = SharedPreferences;

// The restaurant is an index into the prefixes and must lie between 0 and 8.
std::string TutorialStepKey(int restaurant, int step) {
  static constexpr std::array kPrefixes{keys::TutRes00, keys::TutRes01, keys::TutRes02, keys::TutRes03, keys::TutRes04,
                                        keys::TutRes05, keys::TutRes06, keys::TutRes07, keys::TutRes08};
  return Key(kPrefixes[restaurant], step);
}

} // namespace

OpenKitchen& Station::Kitchen() const {
  return Shared<OpenKitchen>();
}

int Station::Restaurant() const {
  return Kitchen().restaurant;
}

int Station::ResLevel() const {
  return Shared<Selection>().resLevel;
}

bool Station::GameIsFinished() const {
  return Shared<LevelState>().gameIsFinished;
}

bool Station::CooksInstantly() const {
  return Prefs().Flag(keys::isFastCookingSelected);
}

void Station::Dress(Image& picture, std::string_view role) const {
  picture.SetSprite(Kitchen().SpriteFor(role));
}

IngredientsInfo& Station::SlotRecord(int factoryID) const {
  return Shared<LevelState>().mainIngredientsInfo.at(factoryID - 1);
}

// Undoes one Take. With a MaxCount of 3, the third Take closes the record, and one Free brings the
// count to 2 and opens it again.
void Station::Free(IngredientsInfo& record) {
  --record.CurrentCount;
  record.CanCreate = true;
}

void Station::Take(IngredientsInfo& record) {
  if (++record.CurrentCount >= record.MaxCount) record.CanCreate = false;
}

void Station::CountTrashedDish() const {
  Prefs().Add(keys::TrashedDishes, 1);
  Prefs().Add(keys::AC_trashDishes, 1);
}

TutorialState& Station::Tutorial() const {
  return Shared<TutorialState>();
}

bool Station::AdvanceTutorialFrom(std::initializer_list<int> steps) const {
  // Read before the signal goes out, as its listeners change tutorialID. The next step is the
  // number plus one, so the steps of a run must be consecutive.
  const int step = Tutorial().tutorialID;
  if (std::ranges::find(steps, step) == steps.end()) return false;
  Tutorial().showThisTutorial.Emit(step + 1);
  return true;
}

// Not a mere question: a pass during a tutorial moves it on. Ask it after the other conditions of
// a tap, or a tap that then fails leaves the tutorial a step ahead.
bool Station::PassesTutorial(std::initializer_list<int> steps) const {
  return !Tutorial().isTutorialActive || AdvanceTutorialFrom(steps);
}

void Station::RecordTutorialStep(int step) const {
  Prefs().SetFlag(TutorialStepKey(Restaurant(), step), true);
}

bool Station::IsTutorialStepRecorded(int step) const {
  return Prefs().Flag(TutorialStepKey(Restaurant(), step));
}

bool Station::IsFirstTutorialRecorded() const {
  return Prefs().Flag(Key(keys::isResTutorialCompleted, Restaurant()));
}

void Station::RecordFirstTutorial() const {
  Prefs().SetFlag(Key(keys::isResTutorialCompleted, Restaurant()), true);
}

} // namespace zestova
