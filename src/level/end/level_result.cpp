/*
 * Turns a won level into save data in two stages. StoreEarnings books coins and booster
 * achievements; StoreProgress, given the calculated score, records stars first, then the key, then
 * what these open. The steps pass results on through the save, the shared LevelState and
 * GameData's list of missing medals, so their order matters. The controller is only read, and its
 * hULNum serves to tell new ground from a replay.
 */
#include "level/end/level_result.h"

#include "data/campaign/medil_manger.h"
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/controller/main_game_controller.h"
#include "level/targets.h"

#include <algorithm>

namespace zestova {

namespace {

namespace keys = SharedPreferences;

/// Set once the player has been told about a missed key.
constexpr keys::Name kMissedKeyExplained = "NotAgainCall";
constexpr int kFirstLevelThatExplainsMissedKey = 2;

} // namespace

LevelResult::LevelResult(Run& run, const MainGameController& level) : run_(run), prefs_(run.Prefs()), level_(level) {}

int LevelResult::StateOf(int localLevel) const {
  return StoredLevelState(prefs_, level_.selectdRes, localLevel);
}

void LevelResult::StoreEarnings() {
  SetCoinsGain();
  BoosterWinAchivCheck();
  if (level_.currentLevelNum == 0 && !prefs_.Flag(keys::FirstTimeOnLevelScreen)) {
    prefs_.SetFlag(keys::canShowWelcomeMessage, true);
    prefs_.SetFlag("Level1Win", true);
  }
  if (level_.currentLevelNum == 1 && !prefs_.Flag(keys::TutLevelScreen[8]))
    prefs_.SetFlag(keys::MedalImportanceTut, true);
}

void LevelResult::SetCoinsGain() {
  // A reference, so the doubling stays in the level state too: 150 becomes 300 both there and in
  // the sum added to the save.
  int& coins = run_.Shared<LevelState>().totalMoneyMade;
  if (prefs_.Flag(keys::isDoubleProfitSelected)) coins *= 2;
  prefs_.Add(keys::coinsCount, coins);
}

void LevelResult::BoosterWinAchivCheck() {
  const LevelState& state = run_.Shared<LevelState>();
  if (prefs_.Flag(keys::isBurnResistSelected)) prefs_.Add(keys::AC_burnBWin, 1);
  if (prefs_.Flag(keys::isFastCookingSelected)) prefs_.Add(keys::AC_insCookWin, 1);
  if (prefs_.Flag(keys::isDoubleProfitSelected)) prefs_.Add(keys::AC_doubleBWin, 1);
  if (state.cupcakeUsed) prefs_.Add(keys::AC_cupCakeWin, 1);
  if (state.candyUsed) prefs_.Add(keys::AC_candyBWin, 1);
  if (!state.didLossCustomer) prefs_.Add(keys::AC_nlcWin, 1);
}

int LevelResult::GetCalculatedScore() const {
  const int score = MainTargetScore(run_);
  LogError("Score is : {}", score);
  return score;
}

void LevelResult::StoreProgress(int score) {
  // Taken before SetStars overwrites the state; the win count below needs to know whether the
  // level had stars already.
  const int starsBefore = StateOf(level_.currentResLevel);
  // Goes first because the unlocking steps use its results: UnlockNextLevel looks into the
  // missing-medal list and UnlockNextRes compares the number of keys.
  SetStarsandKeys(score, starsBefore);
  UnlockNextLevel();
  UnlockNextRes();
  CheckMedalTutorial();
  if (starsBefore <= 0) prefs_.Add(keys::C_LevelWinCount, 1);
  prefs_.Add(keys::C_LevelPlayCount, 1);
}

void LevelResult::SetStarsandKeys(int score, int starsBefore) {
  SetStars(score, starsBefore);
  SetKey();
}

void LevelResult::SetStars(int score, int starsBefore) {
  const std::array<int, 3>& thresholds = run_.Shared<GameData>().StarsScore;
  // With thresholds of 100, 200 and 300, a score of 250 gives two stars. The lowest threshold is
  // not tested: a won level gives at least one.
  const int stars = score >= thresholds[2] ? 3 : score >= thresholds[1] ? 2 : 1;
  // A weaker replay must not lower the stored stars. An equal one goes on, so repeated three-star
  // wins keep adding to the counters.
  if (stars < starsBefore) return;

  if (stars == 3) {
    LogError("You got Three Stars.");
    prefs_.Add(starsBefore > 0 ? keys::AC_threeStar : keys::AC_twoStar, 1);
    prefs_.Add(keys::LederBoardScore, 1);
  } else if (stars == 2 && starsBefore <= 1) {
    prefs_.Add(keys::AC_twoStar, 1);
  }

  if (prefs_.Flag(keys::FromMainMenu)) {
    StoreLevelState(prefs_, GameData::FirstRestaurantIndex, 0, stars);
  } else {
    StoreLevelState(prefs_, level_.selectdRes, level_.currentResLevel, stars);
  }
}

void LevelResult::SetKey() {
  GameData& data = run_.Shared<GameData>();
  // Read back from the save, so a replay is judged by the best stars so far and not by this score
  // alone.
  const int starsGained = StateOf(level_.currentResLevel);
  LogError("EarnedStarts are : {}", starsGained);

  if (starsGained >= data.RequiredStarsForMedal) {
    // One key per level: a second one would upset the total that UnlockNextRes compares.
    if (HasLevelKey(prefs_, level_.currentLevelNum)) return;
    prefs_.SetFlag(Key(keys::isKeyCollected, level_.currentLevelNum), true);
    prefs_.Add(keys::Keys, 1);
    run_.Shared<LevelState>().isMedalCollected = true;
    LogError("Got A freking madel !!!!!! ");
    prefs_.Add(keys::C_CollecKeysCount, 1);
    // Removes every entry for this level; UnlockNextLevel then finds none.
    std::erase(data.MissingMedalLevels, level_.currentResLevel);
  } else if (!prefs_.Flag(kMissedKeyExplained) && level_.currentResLevel >= kFirstLevelThatExplainsMissedKey) {
    prefs_.SetFlag(kMissedKeyExplained, true);
    prefs_.SetFlag(keys::CanShowFirstMedalMissingTutorial, true);
    prefs_.SetInt(keys::MissingMedalLevel, level_.currentLevelNum);
    LogError("didnt Got Any key!!!!!! ");
    data.MissingMedalLevels.push_back(level_.currentResLevel);
  }
}

void LevelResult::UnlockNextLevel() {
  const int next = level_.currentResLevel + 1, nextGlobal = level_.currentLevelNum + 1;
  const int levels = GameData::LevelsInRestaurants.at(level_.resIndex);
  LogError("Resindex at this point: {} Unlocklevel is: {} GameData.LevelsInRestaurants[resIndex] {}", level_.resIndex,
           next, levels);
  if (next < levels) LogError("Next level to 0 for unlocked level number : {}", next);

  // With hULNum at 7, a win in level 7 stores 8; a replay of level 5 gives 6 and leaves the record
  // alone.
  if (level_.hULNum < nextGlobal) {
    prefs_.Add(keys::AC_LevelsWon, 1);
    prefs_.SetInt(keys::HighestLevelUnlocked, nextGlobal);
    run_.Shared<Selection>().hUL = nextGlobal;
    LogError("New highest UnLocked Level = {}", nextGlobal);
  } else {
    // The achievement's last tier asks for more wins than there are levels, so replays count once none is left.
    if (level_.hULNum >= kCampaignLevels) prefs_.Add(keys::AC_LevelsWon, 1);
    LogError("Highest UnLocked Level = {}", level_.hULNum);
  }

  const MedilManger& kind = run_.Shared<MedilManger>();
  // A replay for a missing key ends here once SetKey has struck this level off the list, and opens
  // no further level.
  if (!kind.Is_newLevel && kind.RePlayMedelLevel &&
      std::ranges::count(run_.Shared<GameData>().MissingMedalLevels, level_.currentResLevel) == 0) {
    LogError("================= >> i was the last Level WithOut Medal");
    return;
  }
  // Only a locked level is opened, so stars already won there survive. After a restaurant's last
  // level there is no next one to open.
  if (next < levels && StateOf(next) == kLevelLocked) {
    LogError("now the next unlocked level is: {}", next);
    StoreLevelState(prefs_, level_.selectdRes, next, kLevelOpen);
  }
}

void LevelResult::UnlockNextRes() {
  // From the save, because the selection learns of a new restaurant only on the map, and would open it twice.
  const int latest = LatestUnlockedRestaurant(prefs_), position = PositionInPlayOrder(latest);
  LogError("wtf1 is {}", latest);
  LogError("wtf2 is {}", position);
  // Wants the exact number, not at least that many, so with any other total no restaurant opens.
  if (prefs_.GetInt(keys::Keys) != GameData::LevelsNumByRes[position]) return;
  if (level_.currentResLevel >= GameData::LevelsInRestaurants[position]) return;

  // Once the game has ended, every win with all the keys counts here again.
  const bool isLast = position + 1 == kCampaignRestaurants;
  prefs_.Add(keys::AC_restUnlock, 1);
  if (isLast) {
    prefs_.SetFlag(keys::HasGameEnded, true);
    return;
  }

  LogError("Entering the logic");
  // The last position has returned above, so there is a next one.
  const int next = GameData::restaurantUnlockOrder[position + 1];
  prefs_.SetInt(keys::latestUnlockedRestaurant, next);
  StoreLevelState(prefs_, next, 0, kLevelOpen);
  prefs_.SetFlag(keys::NewResUnlocked, true);
  ResetCustomersStopingPrefs();
  LogError("latest unlocked restaurant is : {}", next);
}

void LevelResult::ResetCustomersStopingPrefs() {
  for (const keys::Name flag :
       {keys::isFirstAppatizerServed, keys::isFirstMD1TopingServed, keys::isFirstAD1TopingServed,
        keys::isFirstMD2TopingServed, keys::isFirstSideOrderServed}) {
    prefs_.SetFlag(flag, false);
  }
}

void LevelResult::CheckMedalTutorial() {
  const bool keysAreMissing = prefs_.GetInt(keys::Keys) < GameData::LevelsNumByRes.at(level_.resIndex);
  // Levels count from 0, so with 10 of them the last is 9; a state above zero means it has stars.
  const bool lastLevelIsWon = StateOf(GameData::LevelsInRestaurants.at(level_.resIndex) - 1) > 0;
  if (keysAreMissing && lastLevelIsWon && !prefs_.Flag(keys::TutLevelScreen[15]) &&
      level_.hULNum >= level_.currentLevelNum) {
    prefs_.SetFlag(keys::canShowMedalTutorial, true);
  }
}

} // namespace zestova
