/*
 * Judges the level's progress against its goals. MainProgress pairs the main target's score with
 * its goal and the loss reason, and the win check, the score display value and the star check all
 * build on it. IsTargetMet instead judges one kind by name, whether or not it is the main one.
 * Coins are counted in LevelState, dishes and likes in the save.
 */
#include "level/targets.h"

#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/level_state.h"

namespace zestova {
namespace {

struct Progress {
  int score;
  int goal;
  GameOverReason reasonIfShort;
};

// Gives a snapshot, so callers ask again after each change. It is empty for a kind that is not one
// of the three, and for coins or dishes without a goal.
std::optional<Progress> MainProgress(Run& run) {
  const std::string& kind = run.Shared<GameData>().MainTarget;
  const TargetHandler& targets = run.Shared<TargetHandler>();
  if (kind == "coins" && targets.coins != TargetHandler::kNone) {
    return Progress{run.Shared<LevelState>().totalMoneyMade, targets.coins, GameOverReason::COINS};
  }
  if (kind == "dishes" && targets.dishes != TargetHandler::kNone) {
    return Progress{run.Prefs().GetInt(SharedPreferences::SoldDishes), targets.dishes, GameOverReason::DISHES};
  }
  if (kind == "likes") {
    return Progress{run.Prefs().GetInt(SharedPreferences::LikesFromCustomers), targets.likes, GameOverReason::LIKES};
  }
  return std::nullopt;
}

} // namespace

bool isTargetAchieved(Run& run) {
  const std::optional<Progress> progress = MainProgress(run);
  if (!progress) return false;
  // Reaching the goal exactly is enough: 20 of 20 is met.
  if (progress->score >= progress->goal) return true;
  // Written at each check that falls short. A met target, or no main target at all, leaves the
  // earlier reason in place.
  run.Shared<LevelState>().gameoverReason = progress->reasonIfShort;
  return false;
}

int MainTargetScore(Run& run) {
  const std::optional<Progress> progress = MainProgress(run);
  return progress ? progress->score : 0;
}

bool IsReachedThreeStars(Run& run) {
  const std::optional<Progress> progress = MainProgress(run);
  // Index 2 is the third star's own threshold, which is separate from the target's goal.
  return progress && progress->score >= run.Shared<GameData>().StarsScore[2];
}

bool IsTargetMet(Run& run, std::string_view kind) {
  const TargetHandler& targets = run.Shared<TargetHandler>();
  const LevelState& level = run.Shared<LevelState>();
  const SaveStore& prefs = run.Prefs();
  if (kind == "coins") return level.totalMoneyMade >= targets.coins;
  if (kind == "dishes") return prefs.GetInt(SharedPreferences::SoldDishes) >= targets.dishes;
  if (kind == "likes") return prefs.GetInt(SharedPreferences::LikesFromCustomers) >= targets.likes;
  // The three rules below hold from the start and turn false once broken, whereas the amounts
  // above start short and become true. No loss reason is recorded here.
  if (kind == "nlc") return !level.didLossCustomer;
  if (kind == "trash") return !level.didTrashDish;
  if (kind == "burn") return !level.didBurnDish;
  // The clock: a level that ends is one that kept to its time.
  return kind == "time";
}

} // namespace zestova
