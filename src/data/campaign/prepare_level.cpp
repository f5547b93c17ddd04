/*
 * Sets up the shared objects for one level: goals, selection, generator, coin target and clock.
 * The goals come first because reading them also tells whether the level exists; when it does not,
 * the selection, the clock and the saved flag stay untouched.
 */
#include "data/campaign/prepare_level.h"

#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/generator/data_auto_generation.h"
#include "data/generator/target_handler.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"

namespace zestova {
namespace {

constexpr int kPizzeriaLevels = 25;
constexpr std::string_view kPizzeriaEntry = "T=150+ET=90+M=e+K=1";

bool ReadGoals(GameData& data, int restaurant, int level) {
  if (restaurant != kPizzeria) return data.InitTarget(restaurant, level);
  // Levels 0 to 24 all share the one entry.
  return level >= 0 && level < kPizzeriaLevels && data.ReadTargetEntry(kPizzeriaEntry);
}

} // namespace

bool SelectAndPrepareLevel(Run& run, int restaurant, int level) {
  GameData& data = run.Shared<GameData>();
  if (!ReadGoals(data, restaurant, level)) return false;

  Selection& selection = run.Shared<Selection>();
  selection.ReadLatestRestaurant(run.Prefs());
  selection.ChooseRestaurant(restaurant);
  selection.hUL = run.Prefs().GetInt(SharedPreferences::HighestLevelUnlocked);
  selection.levelNum = GlobalLevelIndex(restaurant, level);
  selection.resLevel = level;

  DataAutoGeneration& generator = run.Shared<DataAutoGeneration>();
  generator.SelectRestaurant(restaurant);
  generator.GetDataBtnPressed();

  // Also on a new save, where the generator hands over the coin target alone.
  run.Shared<TargetHandler>().SetTarget2(data);
  // Uses the time that ReadGoals has just put into data, and so also drops what continue offers
  // added to the clock for an earlier level.
  run.Shared<LevelClockBase>().gameTimer = float(data.time);
  run.Prefs().SetFlag(SharedPreferences::FromMainMenu, false);
  return true;
}

} // namespace zestova
