/*
 * Runs the level generator over many random rounds and checks its results against rules worked out
 * separately here. A target entry, a level and a restaurant go in through the shared GameData,
 * Selection and DataAutoGeneration; out come the order list, the customers' orders, the star
 * scores and the time limit. The fixture's two checks rework those figures from the order list,
 * and the tests vary levels, lessons and goals.
 */
#include "data/campaign/prepare_level.h"
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/generator/data_auto_generation.h"
#include "data/generator/target_handler.h"
#include "data/lists/list_text.h"
#include "support/journey.h"

#include <cmath>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <set>

namespace zestova {
namespace {

using testing::ElementsAre;
using Codes = std::set<std::string>;

// Lists a code from the level that introduces it onwards: in restaurant 1, level 11 gives M, D, A,
// MD1 and AD1. Restaurant 6 has a table of its own that replaces the common one.
Codes CodesOnTheMenu(int restaurant, int level) {
  using Introduced = std::map<std::string, int>;
  Introduced from{{"M", 0}, {"D", 0}, {"A", 2}, {"MD1", 6}, {"AD1", 11}, {"MD2", 15}, {"MD1D2", 15}, {"S", 19}};
  if (restaurant == 4 || restaurant == 5 || restaurant == 7) from.merge(Introduced{{"AD2", 17}, {"AD1D2", 17}});
  if (restaurant == 6) from = {{"CD1", 0}, {"D", 0}, {"CD3", 2}, {"CD1D2", 6}, {"CD3D4", 9}, {"S", 13}};
  Codes codes;
  for (const auto& [code, first] : from) {
    if (level >= first) codes.insert(code);
  }
  return codes;
}

int KindOf(std::string_view code) {
  if (code == "D") return kDrink;
  if (code == "S") return kSideOrder;
  return code.starts_with("A") || code.starts_with("CD3") ? kAppetizer : kMainDish;
}

class Generator : public Journey {
protected:
  GameData& Data() { return Shared<GameData>(); }
  DataAutoGeneration& Generation() { return Shared<DataAutoGeneration>(); }
  const std::vector<std::string>& OrderList() { return Generation().figures.orderlist; }

  // Uses the given entry in place of a built-in one. The entry, level and restaurant must be set
  // before GetDataBtnPressed, which does the generating.
  void Generate(int restaurant, int level, std::string_view entry) {
    ASSERT_TRUE(Data().ReadTargetEntry(entry));
    Shared<Selection>().resLevel = level;
    Generation().resNumber = restaurant;
    Generation().GetDataBtnPressed();
  }

  // Marks the lessons as done; otherwise a teaching level puts its dish in front and the list is
  // one longer than totaldishes.
  void FinishTutorials() {
    for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
      Prefs().SetFlag(Key("isResTutorialCompleted", restaurant), true);
    }
    for (const char* flag : {"isRes5D3TopingServed", "isRes5D2TopingServed", "isRes5D4TopingServed",
                             "isFirstRes5SideOrderServed", "isAppatizerServed", "isMD1TopingServed",
                             "isAD1TopingServed", "isMD2TopingServed", "isFirstSideOrderServed"}) {
      Prefs().SetFlag(flag, true);
    }
  }

  void CheckCustomers() {
    const GameData& data = Data();
    // In mode h a customer orders two or three dishes, otherwise one or two; the last customer may
    // take fewer, being left with the remainder.
    const std::size_t fewest = data.mode == "h" ? 2 : 1;
    std::vector<std::string> codes;
    for (const std::string& order : data.customersOrder) {
      const auto items = SplitAt(order, ',');
      ASSERT_LE(items.size(), fewest + 1);
      ASSERT_TRUE(items.size() >= fewest || &order == &data.customersOrder.back());
      codes.insert(codes.end(), items.begin(), items.end());
    }
    ASSERT_EQ(codes, OrderList());
    ASSERT_EQ(data.customerCount, std::ssize(data.customersOrder));
    ASSERT_EQ(data.outOfCustomersOrder.size(), 3u);
    for (const std::string& extra : data.outOfCustomersOrder)
      ASSERT_GT(std::ranges::count(data.customersOrder, extra), 0);

    // Only the last kind left may repeat a code three times.
    for (std::size_t at = 2; at < codes.size(); ++at) {
      if (codes[at] != codes[at - 1] || codes[at] != codes[at - 2]) continue;
      ASSERT_EQ(KindOf(codes.back()), KindOf(codes[at]));
    }
  }

  /// Works the figures out again from the orders alone.
  void CheckAmounts(int restaurant, int level) {
    const GameData& data = Data();
    int coins = 0;
    float cooking = 0;
    for (const std::string& code : OrderList()) {
      coins += GameData::BasePrice(restaurant, KindOf(code)) + 2;
      cooking += GameData::BaseCookingTime(restaurant, KindOf(code));
    }
    const int most = data.MainTarget == "likes"    ? data.customerCount
                     : data.MainTarget == "dishes" ? int(OrderList().size())
                                                   : coins;
    const auto percents = data.mode == "h"   ? std::array{90, 93, 96}
                          : data.mode == "m" ? std::array{85, 90, 95}
                                             : std::array{75, 83, 91};
    // Whole-number division drops the fraction: in mode h, with 50 dishes as the main target, the
    // scores are 45, 46 and 48.
    for (int star = 0; star < 3; ++star) ASSERT_EQ(data.StarsScore[star], percents[star] * most / 100);
    ASSERT_GT(data.StarsScore[0], 0);
    ASSERT_EQ(data.coins, percents[0] * coins / 100);
    ASSERT_LE(coins, Generation().maxCoinNeeded + 10);

    // The divisor is 2, plus one from level 2 on outside restaurant 6, plus one once side orders
    // exist. Level 19 of restaurant 1 gives 4, and level 13 of restaurant 6 gives 3, its
    // appetizers not being counted.
    const int kinds = 2 + (level >= 2 && restaurant != 6) + (level >= (restaurant == 6 ? 13 : 19));
    const float seconds = (cooking + Generation().customerDelay * float(data.customerCount)) / float(kinds);
    // Centres the tolerance so that the time may be rounded up to the next second but not down:
    // for 70.3 the range is 70.29 to 71.31, which admits 71 alone among whole numbers.
    ASSERT_NEAR(data.time, seconds + float(data.timeExtend) + 0.5f, 0.51f);
  }
};

TEST_F(Generator, EveryLevelOfEveryRestaurantFollowsTheRules) {
  FinishTutorials();
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    Codes seen;
    const int levels = restaurant == 3 ? 25 : LevelCountOf(restaurant);
    for (int level = 0; level < levels; ++level) {
      SCOPED_TRACE(fmt::format("restaurant {} level {}", restaurant, level));
      for (int round = 0; round < 24; ++round) {
        // Alternates states 0 and 1, so that a level's first entry and its replay entry both get
        // their turn.
        StoreLevelState(Prefs(), restaurant, level, round % 2);
        ASSERT_TRUE(SelectAndPrepareLevel(Game(), restaurant, level));
        ASSERT_NO_FATAL_FAILURE(CheckCustomers());
        ASSERT_NO_FATAL_FAILURE(CheckAmounts(restaurant, level));
        seen.insert(OrderList().begin(), OrderList().end());
      }
      // seen carries over from earlier levels, which works because a menu keeps the codes it had.
      // Both sets are sorted, as includes requires.
      ASSERT_TRUE(std::ranges::includes(CodesOnTheMenu(restaurant, level), seen));
    }
    EXPECT_EQ(seen, CodesOnTheMenu(restaurant, levels - 1));
    EXPECT_FALSE(SelectAndPrepareLevel(Game(), restaurant, levels));
  }
}

TEST_F(Generator, ALevelThatTeachesSomethingOpensWithItOnTopOfTheCountedDishes) {
  const std::tuple<int, int, const char*> openings[] = {
      {6, 2, "CD3"}, {6, 6, "CD1D2"}, {6, 9, "CD3D4"}, {6, 13, "S"}, {1, 0, "M"},  {0, 2, "A"},
      {4, 6, "MD1"}, {5, 11, "AD1"},  {7, 15, "MD2"},  {8, 19, "S"}, {6, 0, "CD1"}};
  for (const auto& [restaurant, level, code] : openings) {
    for (int round = 0; round < 20; ++round) {
      Generate(restaurant, level, "T=200");
      ASSERT_EQ(OrderList()[0], code);
      ASSERT_EQ(std::ssize(OrderList()), Generation().figures.totaldishes + 1);
      ASSERT_TRUE(restaurant != 6 || level != 0 || OrderList()[1] == "D");
    }
  }
}

TEST_F(Generator, TinyAndHugeGoalsNeverGiveANegativeDishCount) {
  FinishTutorials();
  Prefs().SetInt("r8DrinkP", 60);
  for (const int goal : {-5, 0, 1, 15, 40, 90, 100'000}) {
    // Orders are random, so small goals get 200 rounds; the largest makes one long list and runs
    // once.
    for (int round = 0; round < (goal > 1000 ? 1 : 200); ++round) {
      Generate(8, 20, Key("T=", goal));
      ASSERT_GE(std::ranges::min(Generation().figures.dishesCount), 0);
      ASSERT_EQ(std::ssize(OrderList()), Generation().figures.totaldishes);
    }
  }
}

TEST_F(Generator, HandsTheTargetsOverOnlyAfterTheDirectedFirstPlay) {
  int announced = 0;
  Generation().targetsReady.Connect(Game().RunLong(), [&] { ++announced; });
  const TargetHandler& targets = Shared<TargetHandler>();
  Generate(1, 3, "T=300+T=likes+T=nlc+T=burn");
  EXPECT_THAT((std::array{announced, targets.coins, targets.time, targets.nlc}), ElementsAre(0, Data().coins, -1, -1));

  Prefs().SetFlag("DirectedGamePlay", true);
  Generate(1, 3, "T=300+T=likes+T=nlc+T=burn");
  // A target that was not asked for stands at -1; likes takes the one-star score, while nlc and
  // burn are handed over as 0.
  EXPECT_THAT((std::array{announced, targets.likes, targets.nlc, targets.burn, targets.trash, targets.dishes}),
              ElementsAre(1, Data().StarsScore[0], 0, 0, -1, -1));

  // Likes and nlc must fall back to -1 here, or the previous level's targets would carry over.
  Generate(1, 4, "T=300+T=trash");
  EXPECT_THAT((std::array{targets.likes, targets.nlc, targets.trash, targets.time}),
              ElementsAre(-1, -1, 0, Data().time));
}

} // namespace
} // namespace zestova
