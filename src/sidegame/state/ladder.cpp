/*
 * Moves the player's stored level up after a win and down after a loss, with a second stored
 * number counting the losses in a row.
 */
#include "sidegame/state/ladder.h"

#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"

#include <algorithm>

namespace zestova::sidegame {

using SharedPreferences::MiniGameLevelProgress;
using SharedPreferences::MiniGameLoseStar;

int LadderLevel(const SaveStore& prefs) {
  return std::max(prefs.GetInt(MiniGameLevelProgress), 0);
}

int CheckpointLevel(int checkpoint) {
  return std::max(checkpoint * kLevelsBetweenCheckpoints, 1);
}

void ClimbLadder(SaveStore& prefs, int playedLevel) {
  // A win ends the row of losses.
  if (prefs.GetInt(MiniGameLoseStar) != 0) prefs.SetInt(MiniGameLoseStar, 0);
  const int next = std::max(playedLevel, 1) + 1;
  prefs.SetInt(MiniGameLevelProgress, next);
  LogError("Level next Play is {}", next);
}

void SlipDownLadder(SaveStore& prefs) {
  const int level = LadderLevel(prefs);
  switch (prefs.GetInt(MiniGameLoseStar)) {
  case 0:
    prefs.SetInt(MiniGameLoseStar, 1);
    prefs.SetInt(MiniGameLevelProgress, level - 1);
    break;
  case 1:
    prefs.SetInt(MiniGameLoseStar, 2);
    // The level already carries the first loss: from 15 it fell to 14, and 14 / 5 gives checkpoint
    // 2, level 10. From level 40 up, the second loss leaves the level alone.
    if (level < kLadderLevels) prefs.SetInt(MiniGameLevelProgress, CheckpointLevel(level / kLevelsBetweenCheckpoints));
    break;
  default: prefs.SetInt(MiniGameLoseStar, 0); prefs.SetInt(MiniGameLevelProgress, 1);
  }
}

} // namespace zestova::sidegame
