/*
 * Fills in the tuning screen through its own text fields, lists and buttons, then checks what
 * Generate leaves in the preferences and in the figures on show. Both tests begin on the screen
 * that SetUp opened, enter their goals with Type and Pick, and tap Generate.
 */
#include "data/generator/data_auto_generation.h"
#include "engine/input/input.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "support/journey.h"

#include <gmock/gmock.h>

namespace zestova {
namespace {

class DataTuning : public Journey {
protected:
  void SetUp() override { Open("DataTuning"); }

  // The old text is cleared first, so a second value replaces the first instead of joining it. The
  // tap picks the field that the queued text goes to, and the frame lets the text be taken in.
  void Type(const std::string& field, std::string_view text) {
    Require("Goals/" + field).Require<TextField>().SetText("");
    Tap("Goals/" + field);
    Game().Input().QueueText(text);
    Frame();
  }
  // The list has to be tapped open before one of its options can be tapped.
  void Pick(const std::string& list, int option) {
    Tap("Goals/" + list);
    Tap(Key(list + "/List/Option", option));
  }
  void FillGoals(int restaurantOption) {
    Type("Level", "16");
    Type("Coins", "300");
    Pick("Restaurant", restaurantOption);
  }
  int Figure(const std::string& name) { return std::stoi(TextOf("Figures/" + name)); }
  bool IsLit(const std::string& name) { return Require("Goals/" + name).Require<Toggle>().IsOn(); }
};

TEST_F(DataTuning, StoresTheUpgradesAndShowsTheLevelTheyGive) {
  // An option's number is not the restaurant's: option 2 leads to the r1 keys, option 1 in the
  // next test to r6.
  FillGoals(2);
  Pick("Difficulty", 2);
  Pick("MainTarget", 2);
  Type("Kitchen0", "2");
  Type("Kitchen2", "1");
  Type("Product0", "2");
  Type("Product2", "1");
  Tap("Generate");

  EXPECT_EQ(Prefs().GetString("DirectedGamePlay"), "false");
  EXPECT_EQ(Prefs().GetFloat("r1item1"), 2);
  // Typed levels are stored one higher: Kitchen0 at 2 gives r1mainIng3 the value 3. Kitchen1 was
  // left empty and r1mainIng4 holds 0, which the fallback of -1 tells apart from a missing key.
  const std::pair<const char*, int> stored[] = {{"r1mainIng3", 3}, {"r1mainIng4", 0}, {"r1drink", 2},
                                                {"r1MainP", 7},    {"r1MainPUL", 3},  {"r1DrinkP", 2},
                                                {"r1DrinkPUL", 2}, {"r1SidePUL", 1}};
  for (const auto& [key, value] : stored) EXPECT_EQ(Prefs().GetInt(key, -1), value) << key;
  EXPECT_TRUE(IsLit("Dish1") && IsLit("Topping1") && !IsLit("Dish3"));

  EXPECT_EQ(Figure("Price0"), 15);
  EXPECT_NEAR(Figure("TotalCoins"), 300, 20);
  EXPECT_EQ(Figure("ObtainableCoins") + 2 * Figure("DishAmount"), Figure("TotalCoins"));
  // Whole-number arithmetic, so the multiplication must come first: 30 dishes give 2550 / 100 =
  // 25.
  EXPECT_EQ(Figure("Stars1"), Figure("DishAmount") * 85 / 100);
  EXPECT_THAT(TextOf("Orders/Codes"), testing::MatchesRegex("\\{([A-Z0-9]+,\n?)+\\}"));
  EXPECT_EQ(std::ranges::count(TextOf("Orders/CustomersOrders"), '{'), Figure("CustomerCount"));
  EXPECT_TRUE(Shared<DataAutoGeneration>().figures.orderlist.empty()) << "the game's own generator was used";
}

TEST_F(DataTuning, GeneratesNothingFromIncompleteOrBadInput) {
  FillGoals(1);
  Tap("Generate");
  EXPECT_EQ(TextOf("Status"), "Choose a difficulty.");
  Pick("Difficulty", 1);
  Type("Level", "0");
  Tap("Generate");
  EXPECT_EQ(Prefs().GetInt("r6mainIng3", -1), -1);

  Type("Level", "20");
  Type("Kitchen0", "1");
  Type("Kitchen1", "2");
  Type("Kitchen2", "1.5");
  Tap("Generate");
  // The fraction in Kitchen2 leaves r6drink unwritten and the figures blank, yet Kitchen0 is
  // stored.
  EXPECT_EQ(Prefs().GetInt("r6mainIng3"), 2);
  EXPECT_EQ(Prefs().GetFloat("r6dish2", -1), 0) << "the Steak House has no appetizer ware";
  EXPECT_EQ(Prefs().GetInt("r6drink", -1), -1);
  EXPECT_EQ(TextOf("Figures/CustomerCount"), "-");
  EXPECT_FALSE(IsLit("Topping1"));
}

} // namespace
} // namespace zestova
