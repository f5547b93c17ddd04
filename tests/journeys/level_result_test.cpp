#include "data/campaign/prepare_level.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/screen_names.h"
#include "support/journey.h"

namespace zestova {
namespace {

/// The Steak House's second level, cut down to one customer who wants a steak and a drink.
struct ShortLevel : Journey {
  void Begin(TargetHandler targets) {
    Prefs().SetFlag("DirectedGamePlay", true);
    Prefs().SetFlag("isResTutorialCompleted6", true);
    Prefs().SetFlag("FirstDishBurned", true);
    OpenEmptyScreen();
    ASSERT_TRUE(SelectAndPrepareLevel(Game(), 6, 1));
    Shared<GameData>().customersOrder = {"CD1,D"};
    Shared<GameData>().StarsScore = {10, 14, 20};
    Shared<TargetHandler>() = targets;
    Open(Shared<Selection>().selectedResScene);
  }
};

TEST_F(ShortLevel, ServingTheOrderWinsStarsKeyAndCoins) {
  Begin({.coins = 10});
  Tap("Source3");
  Wait(Shared<GameData>().MainPreprTime + 1);
  for (const char* station : {"Item3_1", "Topping1", "Plate1", "Glass1"}) {
    Tap(station);
    Wait(1);
  }
  WaitUntilShown("GameWinPopup");
  Wait(1.6);
  Tap("NextBtn");
  WaitForScreen(kMapScreen);

  Kill();
  EXPECT_EQ(Prefs().GetInt("r6l1"), 2);
  EXPECT_EQ(Prefs().GetInt("Keys"), 1);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), 14);
}

TEST_F(ShortLevel, BurningASteakWhereNothingMayBurnLosesALife) {
  Begin({.coins = 10, .burn = 0});
  Tap("Source3");
  WaitUntilShown("Don't Burn a single Dish", 25);
  EXPECT_LT(Length(CentreOf("Item3_1") - CentreOf("burnBlack/spotlight")), 40);
  Tap("Give Up");
  WaitUntilShown("EndGamePopup");
  Tap("Map");
  WaitForScreen(kMapScreen);
  EXPECT_EQ(Prefs().GetInt("Lifes"), 4);
}

} // namespace
} // namespace zestova
