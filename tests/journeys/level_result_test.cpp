/*
 * Plays a cut-down level from its first tap to its result and checks what is won, lost, paid for
 * and ticked. Begin prepares the real level, writes its own orders, stars and targets over it, and
 * only then opens the kitchen. ServeTheOrder cooks for one customer, which is enough to win
 * whenever the main target is within 14 coins, one dish or one like.
 */
#include "data/campaign/prepare_level.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/screen_names.h"
#include "engine/draw/image.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace zestova {
namespace {

/// The Steak House's second level, cut down to one customer who wants a steak and a drink.
struct ShortLevel : Journey {
  // The flags go in first so that no tutorial gets in the way. The shared data must be replaced
  // after SelectAndPrepareLevel, which would otherwise overwrite it, and before the kitchen opens.
  void Begin(TargetHandler targets, std::string mainTarget = "coins", std::vector<std::string> kinds = {"coins"},
             int customers = 1) {
    Prefs().SetFlag("DirectedGamePlay", true);
    Prefs().SetFlag("isResTutorialCompleted6", true);
    Prefs().SetFlag("FirstDishBurned", true);
    // The dishes and likes targets are told of once.
    Prefs().SetFlag("TutRes06_012", true);
    Prefs().SetFlag("isLikesTutCompleted", true);
    OpenEmptyScreen();
    ASSERT_TRUE(SelectAndPrepareLevel(Game(), 6, 1));
    Shared<GameData>().customersOrder.assign(customers, "CD1,D");
    Shared<GameData>().StarsScore = {10, 14, 20};
    Shared<TargetHandler>() = targets;
    Shared<GameData>().MainTarget = std::move(mainTarget);
    Shared<GameData>().TargetType = std::move(kinds);
    Open(Shared<Selection>().selectedResScene);
  }

  // The steak is taken one second after it is done, before it can burn. Then the sequence is
  // fixed: steak onto the plate, topping onto the steak, plate to the customer, and last the
  // drink. Each tap gets a second to take effect.
  void ServeTheOrder() {
    Tap("Source3");
    Wait(Shared<GameData>().MainPreprTime + 1);
    for (const char* station : {"Item3_1", "Topping1", "Plate1", "Glass1"}) {
      Tap(station);
      Wait(1);
    }
  }

  /// The win popup's target icons, each with whether it carries a tick.
  std::vector<std::pair<std::string, bool>> TargetTicks() {
    std::vector<std::pair<std::string, bool>> ticks;
    for (int slot = 1; slot <= 4; ++slot) {
      const Object* target = Find(fmt::format("Target0{}", slot));
      // A level with fewer than four targets has fewer icons, so the result is as long as the
      // number of targets shown.
      if (!target) continue;
      ticks.emplace_back(target->Child(0).Require<Image>().SpriteName(), target->Child(1).IsShownItself());
    }
    return ticks;
  }
};

TEST_F(ShortLevel, ServingTheOrderWinsStarsKeyAndCoins) {
  // Fields of TargetHandler that are not named keep their defaults.
  Begin({.coins = 10});
  ServeTheOrder();
  WaitUntilShown("GameWinPopup");
  Wait(1.6);
  Tap("NextBtn");
  WaitForScreen(kMapScreen);

  // The game is ended before the preferences are read, so the winnings have to be stored by the
  // time the map is up.
  Kill();
  // The order brings 14 coins. Against the scores 10, 14 and 20 that reaches the second star
  // exactly.
  EXPECT_EQ(Prefs().GetInt("r6l1"), 2);
  EXPECT_EQ(Prefs().GetInt("Keys"), 1);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), 14);
}

TEST_F(ShortLevel, BurningASteakWhereNothingMayBurnLosesALife) {
  Begin({.coins = 10, .burn = 0});
  Tap("Source3");
  // Nobody takes the steak off, so it cooks and then burns. The limit has to cover both.
  WaitUntilShown("Don't Burn a single Dish", 25);
  // The spotlight has to point at the burned steak itself, within 40 pixels.
  EXPECT_LT(Length(CentreOf("Item3_1") - CentreOf("burnBlack/spotlight")), 40);
  Tap("Give Up");
  WaitUntilShown("EndGamePopup");
  Tap("Map");
  WaitForScreen(kMapScreen);
  EXPECT_EQ(Prefs().GetInt("Lifes"), 4);
}

// The one order brings 14 coins, one dish and one like, and breaks no rule.
TEST_F(ShortLevel, TheWinPopupTicksOnlyTheTargetsThatWereMet) {
  using Ticks = std::vector<std::pair<std::string, bool>>;
  struct Case {
    TargetHandler targets;
    std::string main;
    std::vector<std::string> kinds;
    Ticks ticks;
  };
  // Each row meets its main target, so the win popup comes up even where the other target is
  // missed. In the first row one dish wins the level while 14 of 100 coins leave the coin icon
  // without a tick.
  const std::vector<Case> cases{
      {{.coins = 100, .dishes = 1}, "dishes", {"dishes", "coins"}, {{"ui/dish", true}, {"ui/coin", false}}},
      {{.coins = 10, .dishes = 1}, "dishes", {"dishes", "coins"}, {{"ui/dish", true}, {"ui/coin", true}}},
      {{.coins = 10, .likes = 5}, "coins", {"coins", "likes"}, {{"ui/coin", true}, {"ui/like", false}}},
      {{.coins = 10, .dishes = 5}, "coins", {"coins", "dishes"}, {{"ui/coin", true}, {"ui/dish", false}}},
      {{.coins = 100, .likes = 1}, "likes", {"likes", "coins"}, {{"ui/like", true}, {"ui/coin", false}}},
      {{.coins = 10, .nlc = 0, .trash = 0, .burn = 0},
       "coins",
       {"coins", "nlc", "trash", "burn"},
       {{"ui/coin", true}, {"ui/no-lost-customer", true}, {"ui/no-trash", true}, {"ui/no-burn", true}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} with {}", each.main, fmt::join(each.kinds, ", ")));
    Begin(each.targets, each.main, each.kinds);
    ServeTheOrder();
    WaitUntilShown("GameWinPopup");
    Wait(1.6);
    EXPECT_EQ(TargetTicks(), each.ticks);
    // Ends this game so that the next row begins with a new one.
    Kill();
  }
}

TEST_F(ShortLevel, ARuleBrokenAndPaidForCarriesNoTick) {
  Prefs().SetInt("diamondsCount", 50);
  Begin({.coins = 10, .burn = 0}, "coins", {"coins", "burn"});
  Tap("Source3");
  WaitUntilShown("Don't Burn a single Dish", 25);
  // A quick double click pays once.
  const Vec2 playOn = CentreOf("ContinueBtn");
  // The button's place was noted beforehand, since the first tap may already have sent the message
  // away.
  TapAt(playOn);
  TapAt(playOn);
  WaitUntilGone("Don't Burn a single Dish");
  // Exactly one price may be gone from the 50 diamonds; a second payment would make the figure too
  // low.
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 50 - Prefs().GetInt("SaveMessageAmount3"));
  // The burned steak keeps the first grill.
  Tap("Source3");
  Wait(Shared<GameData>().MainPreprTime + 1);
  // The new steak lies on the second grill, hence Item3_2 where ServeTheOrder takes Item3_1.
  for (const char* station : {"Item3_2", "Topping1", "Plate1", "Glass1"}) {
    Tap(station);
    Wait(1);
  }
  WaitUntilShown("GameWinPopup", 30);
  Wait(1.6);
  // Paying lets the level go on to a win by coins, but the broken rule still counts as missed.
  EXPECT_EQ(TargetTicks(), (std::vector<std::pair<std::string, bool>>{{"ui/coin", true}, {"ui/no-burn", false}}));
}

} // namespace
} // namespace zestova
