/*
 * Begins levels from prepared preferences and checks what the start makes of them: leftovers are
 * cleared, owned upgrades set the number of wares, and stations appear at their level. The
 * fixture's values persist between calls of Begin(), so the loops change just what differs from
 * case to case.
 */
#include "support/bare_level.h"

namespace zestova {
namespace {

class LevelStart : public BareLevel {
protected:
  int ShownOf(std::string_view kind) { return Shown(Key(kind, 1)) + Shown(Key(kind, 2)) + Shown(Key(kind, 3)); }

  // Destroys each burst once counted, so that the inner loop finds the next one in the same frame
  // and none counts twice. The four seconds run from the screen's load, not from this call, so it
  // has to follow Begin() directly.
  int BurstsInFourSeconds() {
    int bursts = 0;
    while (Game().time.SinceScreenLoad() < 4) {
      Frame();
      while (Object* burst = Game().FindNamed("RevealBurst")) {
        burst->Destroy();
        ++bursts;
      }
    }
    return bursts;
  }
};

TEST_F(LevelStart, ClearsWhatAKilledLevelLeftBehind) {
  const char* const switches[] = {"isPatienceFilled",     "OutOfCustomersPurchased", "FirstCustomerLeaving",
                                  "ForthCustomerLeaving", "isCandiesSelected",       "isCupCakeSelected",
                                  "isgameOver",           "isGameCompleted"};
  for (const char* key : switches) Prefs().SetFlag(key, true);
  // Two trashed dishes against a target of zero would call for the SaveMessage if the count
  // survived the start.
  Prefs().SetInt("TrashedDishes", 2);
  targets.trash = 0;
  Begin();

  Seated(0);
  for (const char* key : switches) EXPECT_FALSE(Prefs().Flag(key)) << key;
  for (const char* stray : {"Coins00", "Coins03", "SaveMessage"}) EXPECT_FALSE(Shown(stray)) << stray;
}

TEST_F(LevelStart, UpgradesDecideWaresGlassesAndSlots) {
  struct Case {
    int restaurant, owned, mainWares, appetizerWares;
  };
  for (const Case& c : {Case{6, 1, 2, 0}, {6, 2, 2, 1}, {6, 3, 2, 2}, {1, 1, 1, 1}, {1, 3, 3, 3}}) {
    restaurant = c.restaurant;
    // Builds keys such as "r6mainIng3". In restaurant 6 the main wares stay at 2 and the appetizer
    // wares are one fewer than owned; in restaurant 1 both equal it.
    for (const char* item : {"mainIng3", "mainIng4", "drink"}) Prefs().SetInt(Key("r", restaurant) + item, c.owned);
    Begin();
    EXPECT_EQ(ShownOf("MainWare"), c.mainWares);
    EXPECT_EQ(ShownOf("AppetizerWare"), c.appetizerWares);
    EXPECT_EQ(ShownOf("Glass"), c.owned);
    ASSERT_EQ(State().mainIngredientsInfo.size(), 4u);
    EXPECT_EQ(State().mainIngredientsInfo[0].MaxCount, 1);
    EXPECT_EQ(State().mainIngredientsInfo[2].MaxCount, c.owned);
    EXPECT_EQ(State().sideOrderInfo.at(0).MaxCount, 0);
  }
}

TEST_F(LevelStart, StationsJoinAtTheirLevelAndAreRevealedOnce) {
  struct Case {
    int restaurant, level;
    const char* station;
    const char* flag;
    int bursts;
  };
  // Levels rise within each restaurant because the flags persist: level 5 can expect no burst only
  // since Topping3 was already revealed at level 2.
  const Case cases[] = {{6, 2, "Topping3", "r6Dressing2Enabled", 1},  {6, 6, "Topping2", "r6Dressing1Enabled", 3},
                        {6, 9, "Topping4", "r6Dressing3Enabled", 1},  {6, 13, "SideMachine", "r6SideOrderEnabled", 1},
                        {1, 2, "Source4", "r1IngreDiant2Enabled", 2}, {1, 6, "Topping1", "r1Dressing1Enabled", 1},
                        {1, 11, "Topping3", "r1Dressing3Enabled", 1}, {1, 15, "Topping2", "r1Dressing2Enabled", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    restaurant = c.restaurant, level = c.level - 1;
    Begin();
    EXPECT_EQ(BurstsInFourSeconds(), 0);
    EXPECT_FALSE(Shown(c.station));

    level = c.level;
    Begin();
    EXPECT_EQ(BurstsInFourSeconds(), c.bursts);
    EXPECT_TRUE(Shown(c.station));
    EXPECT_TRUE(Prefs().Flag(c.flag));
  }

  for (const int index : {18, 19}) {
    level = index;
    Begin();
    Frame();
    EXPECT_EQ(CanTap("SideMachine"), index == 19);
  }
}

} // namespace
} // namespace zestova
