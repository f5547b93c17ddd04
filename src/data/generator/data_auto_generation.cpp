/*
 * Turns the goals held in GameData into a playable level. GetDataBtnPressed reads prices and
 * goals, builds a dish mix, draws the orders, groups them into customers, and derives the time and
 * star amounts before it signals that the level is ready. The steps hand results on through
 * figures and GameData, so their order matters: the star amounts need the customer count, and the
 * time needs the cooking times. The level's goals must be in GameData beforehand.
 */
#include "data/generator/data_auto_generation.h"

#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/generator/level_menu.h"
#include "data/generator/orders.h"
#include "data/generator/target_handler.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zestova {
namespace {

constexpr std::array kCustomerDelays{2.5f, 3.f, 3.5f, 2.f};
constexpr int kExtraCustomers = 3;
/// Keeps absurd extra seconds from a downloaded list within an int.
constexpr float kLongestTime = 1e9f;

// Any other letter, or none, means easy.
SelectionMode ModeOf(std::string_view letter) {
  return letter == "m" ? SelectionMode::medium : letter == "h" ? SelectionMode::hard : SelectionMode::easy;
}

std::array<int, 3> StarThresholds(int maximum, SelectionMode mode) {
  const int percent = mode == SelectionMode::easy ? 75 : mode == SelectionMode::medium ? 85 : 90;
  // Whole-number division gives steps of 8, 5 and 3 points. On medium a maximum of 200 yields 170,
  // 180 and 190. Results round down, so 10 on easy gives 7, 8 and 9.
  const int step = (100 - percent) / 3;
  return {percent * maximum / 100, (percent + step) * maximum / 100, (percent + 2 * step) * maximum / 100};
}

void Describe(const DishMix& mix, GeneratorFigures& figures) {
  figures.dishesCount = mix.Counts();
  figures.totaldishes = mix.Total();
  figures.collectableCoins = mix.Coins();
  figures.tipCount = mix.Total() * DishMix::tipPerDish;
  for (int kind = 0; kind < kDishKindCount; ++kind) {
    figures.dishPrsntg[kind] = mix.Share(kind);
    // Needs the cooking times that ReadGoals put into the same figures.
    figures.dishPrepTime[kind] = float(figures.dishesCount[kind]) * figures.dishCookingTime[kind];
  }
}

} // namespace

void DataAutoGeneration::GetDataBtnPressed() {
  selectedLevel = run_.Shared<Selection>().resLevel;
  ReadGoals();

  const LevelMenu menu(resNumber, selectedLevel);
  const DishMix mix(menu, figures.prductUpgrdPrice, maxCoinNeeded, run_.random);
  Describe(mix, figures);
  figures.availableDishesCount = menu.CookedKindCount();
  figures.orderlist = DrawProductCodes(menu, mix, menu.FirstOrders(run_.Prefs()), run_.random);

  SetCustomersAndTime();
  SetStarAmounts();
  SetAmountsAndValues();
}

void DataAutoGeneration::ReadGoals() {
  GameData& data = run_.Shared<GameData>();
  data.GetProductPrice(resNumber);
  data.GetCookingTime(resNumber);
  // Cleared first, so that nothing of the previous level remains; the prices and times must be
  // copied after this.
  figures = {};
  figures.prductUpgrdPrice = {data.MainProductPrice, data.AptzProductPrice, data.DrinkProductPrice,
                              data.SideProductPrice};
  figures.dishCookingTime = {data.MainPreprTime, data.AptzrPrepTime, data.DrinkPrepTime, data.SidePreprTime};
  figures.selectedMode = ModeOf(data.mode);

  if (data.TargetType.empty()) return;
  // Copied now because SetStarAmounts later replaces data.coins by the one-star amount.
  maxCoinNeeded = data.coins;
  data.MainTarget = data.TargetType.front();
  for (const std::string& kind : data.TargetType) {
    // Likes or dishes take precedence over the first kind, and the later of them wins if both are
    // present.
    if (kind == "likes" || kind == "dishes") data.MainTarget = kind;
  }
}

void DataAutoGeneration::SetCustomersAndTime() {
  GameData& data = run_.Shared<GameData>();
  const int fewestCodes = figures.selectedMode == SelectionMode::hard ? 2 : 1;
  data.customersOrder = GroupIntoCustomers(figures.orderlist, fewestCodes, run_.random);
  data.customerCount = int(data.customersOrder.size());

  const float kinds = float(figures.availableDishesCount);
  customerDelay = run_.random.Pick(kCustomerDelays);
  // The work is shared among the cooked kinds: 120 seconds over 3 kinds count as 40.
  figures.totalTimeForCooking = std::reduce(figures.dishPrepTime.begin(), figures.dishPrepTime.end()) / kinds;
  // Twelve customers at a delay of 2.5 over 3 kinds add 10 seconds, which makes 50 in all before
  // the extra seconds.
  figures.servingDelayAmount = customerDelay * float(data.customerCount) / kinds;
  figures.timewithdelay = figures.totalTimeForCooking + figures.servingDelayAmount;
  // Limited before the conversion, because a float beyond the range of int has no defined result.
  // Part seconds round up.
  data.time = int(std::ceil(std::clamp(figures.timewithdelay + float(data.timeExtend), -kLongestTime, kLongestTime)));

  data.outOfCustomersOrder.clear();
  for (int extra = 0; extra < kExtraCustomers && data.customerCount > 0; ++extra) {
    // Spare customers repeat orders of this level, possibly the same one twice. Without customers
    // the list stays empty.
    data.outOfCustomersOrder.push_back(run_.random.Pick(data.customersOrder));
  }
}

void DataAutoGeneration::SetStarAmounts() {
  GameData& data = run_.Shared<GameData>();
  const auto oneStarOf = [&](int maximum) {
    // Each call overwrites all three scores, so the last one made decides what the stars measure.
    data.StarsScore = StarThresholds(maximum, figures.selectedMode);
    return data.StarsScore[0];
  };
  // Coins go first, so that a likes or dishes goal can replace the scores. With 12 customers on
  // easy, likes become 9 and the scores 9, 9 and 10. The last such kind wins, as it does for
  // MainTarget.
  data.coins = oneStarOf(figures.collectableCoins);
  data.likes = data.dishes = 0;
  for (const std::string& kind : data.TargetType) {
    if (kind == "likes") data.likes = oneStarOf(data.customerCount);
    if (kind == "dishes") data.dishes = oneStarOf(figures.totaldishes);
  }
}

void DataAutoGeneration::SetAmountsAndValues() {
  const GameData& data = run_.Shared<GameData>();
  Log("the main target is : {}", data.MainTarget);
  Log("one start at : {} two star at: {} three star at: {}", data.StarsScore[0], data.StarsScore[1],
      data.StarsScore[2]);

  TargetHandler& targets = run_.Shared<TargetHandler>();
  // Only directed play hands over the whole data and emits targetsReady; otherwise just the coin
  // goal is passed on.
  if (run_.Prefs().Flag(SharedPreferences::DirectedGamePlay)) {
    targets.SetTarget2(data);
    targetsReady.Emit();
  } else {
    targets.coins = data.coins;
  }
  // Emitted last on both paths, when the targets have already been given their values.
  generated.Emit();
}

} // namespace zestova
