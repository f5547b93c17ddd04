/*
 * Works out what dishes cost and how long they cook, and loads upgrade costs and level goals from
 * the restaurant lists. Prices and times are a fixed base combined with the saved upgrades, and
 * the results stay in members until the next call, so a newly saved upgrade shows only after
 * GetProductPrice or GetCookingTime runs again. The constructor fills them for the first
 * restaurant.
 */
#include "data/game_data.h"

#include "data/campaign/progression.h"
#include "data/lists/plist_data_binary.h"
#include "data/lists/target_entry.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"

#include <span>

namespace zestova {
namespace {

/// Seconds, by dish kind and restaurant id.
constexpr std::array<std::array<float, kRestaurantCount>, kDishKindCount> kBaseTimes{{
    {6, 5, 5, 5, 5, 5, 5, 6, 5},
    {6, 5, 5, 5, 6, 4, 0, 6, 6},
    {5, 5, 6, 5, 4, 6, 5, 5, 4},
    {5, 6, 5, 5, 5, 6, 5, 6, 4},
}};

// The rows must follow DishKindIndex, because BasePrice looks up the dish kind first and the
// restaurant second.
constexpr std::array kBasePrices{GameData::mainPpricesORG, GameData::aptzPpricesORG, GameData::drnkPpricesORG,
                                 GameData::sidePpricesORG};

/// A list that start-up took holds a price for each item: see PlistRawBinaryVar::IsCompleteFor.
void ReadUpgradeCosts(const std::vector<std::string>& entries, std::span<int> first, std::span<int> second) {
  // Entries beyond the array are ignored. An unreadable entry ends the reading, with the items
  // before it already replaced and the rest keeping their earlier costs.
  for (std::size_t item = 0; item < std::min(entries.size(), first.size()); ++item) {
    const std::optional<UpgradeCosts> costs = ParseUpgradeCosts(entries[item]);
    if (!costs) return LogError("Upgrade cost \"{}\" is not two numbers", entries[item]);
    first[item] = costs->first;
    second[item] = costs->second;
    Log("item: {} coins1up: {} coins2Up {}", item, first[item], second[item]);
  }
}

} // namespace

GameData::GameData(Run& run) : run_(run) {
  // This is a restaurant id, 6, and not a position in the play order.
  GetProductPrice(FirstRestaurantIndex);
  GetCookingTime(FirstRestaurantIndex);
}

int GameData::BasePrice(int res, int dishKind) {
  return kBasePrices.at(dishKind).at(res);
}

float GameData::BaseCookingTime(int res, int dishKind) {
  return kBaseTimes.at(dishKind).at(res);
}

void GameData::GetProductPrice(int res) {
  const auto& additions = SharedPreferences::ProductUpgradePrices.at(res);
  // For restaurant 6 a main dish has base 7, so a saved addition of 3 makes it 10.
  const auto price = [&](int kind) { return BasePrice(res, kind) + run_.Prefs().GetInt(additions[kind]); };
  MainProductPrice = price(kMainDish);
  AptzProductPrice = price(kAppetizer);
  DrinkProductPrice = price(kDrink);
  SideProductPrice = price(kSideOrder);
}

void GameData::GetCookingTime(int res) {
  const auto& reductions = SharedPreferences::CookingTimeUpgrade.at(res);
  // Here the saved amount is taken off: restaurant 6 cooks a main dish in 5 seconds, or 4 after a
  // saving of 1.
  const auto seconds = [&](int kind) { return BaseCookingTime(res, kind) - run_.Prefs().GetFloat(reductions[kind]); };
  MainPreprTime = seconds(kMainDish);
  AptzrPrepTime = seconds(kAppetizer);
  DrinkPrepTime = seconds(kDrink);
  SidePreprTime = seconds(kSideOrder);
}

void GameData::InitCoinsForKitchenUpgrade(int resNumber) {
  ReadUpgradeCosts(run_.Shared<PlistDataBinary>().RecordOf(resNumber).kitchenUpgradePrices,
                   CoinsRequiredForKitchenUpgrade1, CoinsRequiredForKitchenUpgrade2);
}

void GameData::InitCoinsForProductUpgrade(int resNumber) {
  ReadUpgradeCosts(run_.Shared<PlistDataBinary>().RecordOf(resNumber).productUpgradePrices,
                   GemsRequiredForProductUpgrade1, GemsRequiredForProductUpgrade2);
}

bool GameData::InitTarget(int resNumber, int levelnumber) {
  const PlistRawBinaryVar& record = run_.Shared<PlistDataBinary>().RecordOf(resNumber);
  const bool listed = levelnumber >= 0 && levelnumber < std::ssize(record.plistTargets);
  // The index is checked before the save is asked about it. Locked (-1) and open (0) levels use
  // the first list, and a level with 1 to 3 stars uses the second.
  const bool wonBefore = listed && StoredLevelState(run_.Prefs(), resNumber, levelnumber) > kLevelOpen;
  const std::vector<std::string>& entries = wonBefore ? record.plistTargets2 : record.plistTargets;
  // Checked again for the list that was picked, since the second may be shorter than the first.
  if (!listed || levelnumber >= std::ssize(entries)) {
    LogError("Restaurant {} has no target entry for level index {}", resNumber, levelnumber);
    return false;
  }
  return ReadTargetEntry(entries[levelnumber]);
}

bool GameData::ReadTargetEntry(std::string_view entry) {
  const std::optional<TargetEntry> goals = TargetEntry::Parse(entry);
  // Leaves before anything is written, so an entry that cannot be parsed keeps the earlier goals
  // whole.
  if (!goals) return false;
  TargetType = goals->kinds;
  // A part that the entry omits keeps its present value, while the kinds above are replaced each
  // time.
  coins = goals->coinGoal.value_or(coins);
  timeExtend = goals->extraSeconds.value_or(timeExtend);
  mode = goals->mode.value_or(mode);
  RequiredStarsForMedal = goals->starsForKey.value_or(RequiredStarsForMedal);
  return true;
}

} // namespace zestova
