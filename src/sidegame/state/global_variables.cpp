/*
 * Holds the side game's shared progress in memory and mirrors it in the save. On creation the
 * counters are loaded first, then the star record, from which the star totals, the highest open
 * levels and the unlocked worlds are worked out again. Wins change the record and write it back,
 * while coins go through the save's own sum. Pausing and quitting also stamp the championship
 * wait.
 */
#include "sidegame/state/global_variables.h"

#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "sidegame/state/chef_timer.h"
#include "sidegame/state/ladder.h"

#include <algorithm>
#include <cstdlib>

namespace zestova::sidegame {
namespace {

constexpr std::string_view kCoinsKey = "coins", kRecordKey = "AllLevels", kMaxLevelKey = "maxLevelWorld";
constexpr float kCountStepSeconds = 0.07f;

} // namespace

GlobalVariables& Globals(Run& run) {
  if (!run.Instance<GlobalVariables>()) run.AddService<GlobalVariables>("GlobalVariables").Self().Wake();
  return *run.Instance<GlobalVariables>();
}

void GlobalVariables::OnCreated() {
  // This must be asked before the coins are kept below, because keeping them creates the very key
  // that marks a first start.
  const bool firstStart = !Prefs().Has(kCoinsKey);
  // On a first start the member's initial value goes into the save; on later starts the saved
  // value replaces it.
  const auto keep = [&](std::string_view key, int& value) {
    if (firstStart) Prefs().SetInt(key, value);
    value = Prefs().GetInt(key);
  };
  int passed = 0;
  keep("tutorialPassed", passed);
  tutorialPassed = passed == 1;
  keep(kCoinsKey, coins);
  keep("numberOfWorldUnlocked", numberOfWorldUnlocked);
  keep("numberOfLvl", numberOfLvl);
  keep("numberOfUnlockedIngredients", numberOfUnlockedIngredients);
  keep("numberOfUnlockedSideFoods", numberOfUnlockedSideFoods);
  for (int world = 0; world < kWorlds; ++world) keep(Key(kMaxLevelKey, world + 1), maxLevelWorld[world]);

  if (Prefs().Has(kRecordKey)) {
    ReadLevels();
  } else {
    InitializeLevels();
  }
}

void GlobalVariables::OnApplicationPause(bool paused) {
  if (paused) Timer::Stamp(Game());
}

void GlobalVariables::OnApplicationQuit() {
  Log("The side game notes the time of the quit");
  Timer::Stamp(Game());
}

void GlobalVariables::SelectLadderLevel(int level) {
  numberOfWorldSelected = 1;
  GameplayMode = Mode::Levels;
  SceneToLoad = kGameScene;
  currentLevel = level;
  ladderPlay = true;
}

int GlobalVariables::LadderLevelPlayed() const {
  return ladderPlay ? currentLevel : LadderLevel(Prefs());
}

void GlobalVariables::InitializeLevels() {
  Prefs().SetString(kRecordKey, FormatStarRecord(ParseStarRecord("")));
  ReadLevels();
}

// The totals start again from zero, so reading twice counts nothing double. Entries 3, 2, 0 and
// then locked ones give 5 stars and a highest open index of 2.
void GlobalVariables::ReadLevels() {
  worldStars = ParseStarRecord(Prefs().GetString(kRecordKey));
  currentStars = 0;
  currentStarsWorld = {};
  for (int world = 0; world < kWorlds; ++world) {
    for (int level = 0; level < kLevelsInWorld; ++level) {
      if (worldStars[world][level] == kLockedLevel) continue;
      maxLevelWorld[world] = level;
      currentStarsWorld[world] += worldStars[world][level];
    }
    currentStars += currentStarsWorld[world];
    Prefs().SetInt(Key(kMaxLevelKey, world + 1), maxLevelWorld[world]);
  }
  for (int world = 1; world < kWorlds; ++world) {
    // The number is raised here and not lowered, so a world once opened stays open. 150 stars give
    // 2, and 310 give 3.
    if (currentStars >= kStarsToOpenWorld[world]) numberOfWorldUnlocked = world + 1;
  }
  Prefs().SetInt("numberOfWorldUnlocked", numberOfWorldUnlocked);
  Log("Ukupno ima zvezdica {}", currentStars);
}

void GlobalVariables::ChangeStarsOnWorld(int worldNumber, int newStars) {
  if (worldNumber >= 0 && worldNumber < kWorlds && currentLevel >= 1 && currentLevel <= kLevelsInWorld) {
    // World numbers 1, 2 and 0 become indexes 0, 1 and 2.
    const int world = (worldNumber + kWorlds - 1) % kWorlds;
    WorldStars& stars = worldStars[world];
    // A worse replay keeps the better result.
    stars[currentLevel - 1] = std::max(stars[currentLevel - 1], newStars);
    // Levels count from 1, so currentLevel is already the index of the next one. Level 60 has none
    // after it.
    if (currentLevel < kLevelsInWorld && stars[currentLevel] == kLockedLevel) {
      stars[currentLevel] = kOpenLevel;
      maxLevelWorld[world] = currentLevel;
    }
    if (world == 0) Log("currentLevel {} maxLevelWorld1 {}", currentLevel, maxLevelWorld[0]);
  }
  Prefs().SetString(kRecordKey, FormatStarRecord(worldStars));
}

void GlobalVariables::GetStars(std::string_view msg) {
  Log("<color=green>Ima ih </color>{}", std::ranges::count(msg, '%') + 1);
}

void GlobalVariables::AddCoins(int amount) {
  coins = Prefs().Add(kCoinsKey, amount);
}

Routine GlobalVariables::moneyCounter(int kolicina, Handle<Text> moneyText) {
  Log("MoneyCounter {}", kolicina);
  AddCoins(kolicina);
  const long long from = std::atoll(moneyText->Get().c_str());
  // An amount of 57 counts in steps of 5 up to 55 and stops when 60 would pass it. Amounts below
  // 10 use steps of 1, since a step of 0 would never end.
  const int step = std::abs(kolicina) >= 10 ? kolicina / 10 : kolicina < 0 ? -1 : 1;
  for (int counted = step;; counted += step) {
    co_await Seconds(kCountStepSeconds);
    if (std::abs(counted) >= std::abs(kolicina)) break;
    moneyText->Set(std::to_string(from + counted));
  }
  // The purse itself is written last, which makes up for the remainder that the steps leave out.
  moneyText->Set(coins);
}

} // namespace zestova::sidegame
