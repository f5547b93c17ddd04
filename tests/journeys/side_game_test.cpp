#include "data/shared_preferences.h"
#include "engine/draw/image.h"
#include "engine/draw/view.h"
#include "engine/scene/screens.h"
#include "sidegame/diner.h"
#include "sidegame/order_board/mini_game.h"

namespace zestova::sidegame {

class SideGameJourney : public Diner {
protected:
  void EnterFromMap(int level) {
    Tap("MiniGameBtn");
    EXPECT_EQ(TextOf("MiniGamePanel/Body/well/ProgressBar/Pointer/LevelText"), std::to_string(level));
    Tap("PlayMiniGame");
    WaitForScreen("GamePlay");
    EXPECT_EQ(Game().View().CurrentOrientation(), Orientation::Portrait);
    WaitForGoalPopup();
    Begin();
  }

  void ExpectMap() {
    WaitForScreen("LevelsLayer");
    EXPECT_EQ(Game().View().CurrentOrientation(), Orientation::Landscape);
  }

  std::pair<int, int> Ladder() { return {Prefs().GetInt("MiniGameLevelProgress"), Prefs().GetInt("MiniGameLoseStar")}; }
};

TEST_F(SideGameJourney, WinsThenLosesThreeTimesAndReturns) {
  Prefs().SetInt("MiniGameLevelProgress", 7);
  Open("LevelsLayer");
  const auto wallet = [&] {
    return std::pair(Prefs().GetInt(SharedPreferences::coinsCount), Prefs().GetInt(SharedPreferences::diamondsCount));
  };
  const auto walletBefore = wallet();
  EnterFromMap(7);
  PlayUntilScore(Orders().goal * 3 / 2);
  RunOutTheClock();
  const int earned = State().score;
  EXPECT_TRUE(Shown("Star3Holder"));
  EXPECT_EQ(Ladder(), std::pair(8, 0));
  Tap("ButtonNext");
  ExpectMap();

  EnterFromMap(8);
  for (const auto& ladder : {std::pair(7, 1), {5, 2}}) {
    RunOutTheClock();
    EXPECT_EQ(Ladder(), ladder);
    Tap("ButtonRestart");
    WaitForGoalPopup();
    Begin();
  }
  RunOutTheClock();
  EXPECT_EQ(Ladder(), std::pair(1, 0));
  Tap("ButtonMap");
  ExpectMap();
  EXPECT_TRUE(Prefs().GetString("AllLevels").starts_with("0!-1!-1!-1!-1!-1!3!0!-1!"));
  EXPECT_EQ(Prefs().GetInt("coins"), earned);
  EXPECT_EQ(wallet(), walletBefore);
}

TEST_F(SideGameJourney, TheFirstLevelTeachesBurgersAndTips) {
  OpenLevel(1);
  Begin();
  EXPECT_TRUE(Shown(Wanted() + "/Arrow"));
  ServeOrder();
  Back();
  Wait(9);
  EXPECT_EQ(SecondsLeft(), 60);
  EXPECT_FALSE(CanTap("SideFood1"));
  Tap("Tip");
  PlayUntilScore(Orders().goal);
  RunOutTheClock();
  EXPECT_EQ(Prefs().GetInt("tutorialPassed"), 1);
}

TEST_F(SideGameJourney, TheOrderBoardTakesDishesOnlyInOrder) {
  Open("OrderBoard");
  Wait(0.1);
  const MiniGame& board = *Instance<MiniGame>();
  const std::vector<int> first = board.OrderInQueue;
  Tap(Key("Dish", first[0]));
  EXPECT_EQ(board.CustomerOrderMenu->Child(0).Child(0).Require<Image>().SpriteName(), "ui/tick");
  Tap(Key("Dish", first[1] % kDishes + 1));
  EXPECT_EQ(board.CustomerOrderMenu->Child(1).Child(0).Require<Image>().SpriteName(), "ui/cross");
  Wait(1);

  const std::vector<int> second = board.OrderInQueue;
  EXPECT_EQ(board.CheckOrderCompleted, std::vector(second.size(), false));
  for (const int dish : second) Tap(Key("Dish", dish));
  Tap("Dish1");
  Wait(1);
  EXPECT_EQ(board.OrderInQueue, second);
  EXPECT_EQ(board.CheckOrderCompleted, std::vector(second.size(), true));
}

} // namespace zestova::sidegame
