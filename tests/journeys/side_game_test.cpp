/*
 * Plays the side game from the map and back, and checks how wins and losses move the player on its
 * ladder of levels. EnterFromMap goes in through the panel and begins the level, the tests then
 * score or let the clock run out, and the result is read from the preferences through Ladder. Two
 * tests open the side game's own screens directly, to check the lessons of the first level and the
 * order board by themselves.
 */
#include "data/shared_preferences.h"
#include "engine/draw/image.h"
#include "engine/draw/view.h"
#include "engine/scene/screens.h"
#include "sidegame/diner.h"
#include "sidegame/order_board/mini_game.h"

#include <fmt/format.h>
#include <functional>

namespace zestova::sidegame {

class SideGameJourney : public Diner {
protected:
  // The level is what the panel is expected to offer, not a choice: the stored progress decides
  // it. The view turns upright for the side game and back for the map, which is checked at each
  // crossing.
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

  // The level on the ladder, and the losses counted so far. A win or the third loss puts the count
  // back to 0.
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
  // Half as much again as the goal has to earn the third star: for a goal of 200, play goes on to
  // 300.
  PlayUntilScore(Orders().goal * 3 / 2);
  RunOutTheClock();
  const int earned = State().score;
  EXPECT_TRUE(Shown("Star3Holder"));
  EXPECT_EQ(Ladder(), std::pair(8, 0));
  Tap("ButtonNext");
  ExpectMap();

  EnterFromMap(8);
  // From 8 the first loss costs one level and the second two, which gives 7 and then 5. The third
  // drops the ladder to 1 and clears the count.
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
  // The side game keeps its coins under a key of its own. The three losses add nothing to what the
  // win earned, and the main game's coins and diamonds stay as they were.
  EXPECT_EQ(Prefs().GetInt("coins"), earned);
  EXPECT_EQ(wallet(), walletBefore);
}

// A lost level leaves the ladder one lower, and 0 below level 1; whatever way the player comes back, the next win
// leads to the level after the one that was won.
TEST_F(SideGameJourney, AWinClimbsFromTheLevelPlayedWhateverTheWayBack) {
  struct Path {
    const char* name;
    int level;
    std::function<void()> back;
    int wonLevel;
  };
  const auto throughMap = [&](int level) {
    // The level is captured by value, because the lambda runs long after throughMap has returned.
    return [this, level] {
      Tap("ButtonMap");
      ExpectMap();
      EnterFromMap(level);
    };
  };
  const auto restart = [this] {
    Tap("ButtonRestart");
    WaitForGoalPopup();
    Begin();
  };
  const std::vector<Path> paths{
      {"restart at 1", 1, restart, 1},
      {"restart at 7", 7, restart, 7},
      {"map at 1", 1, throughMap(1), 1},
      {"quit at 1", 1,
       [&] {
         Kill();
         Open("LevelsLayer");
         // The loss at level 1 has left 0 on the ladder, and the panel has to offer level 1 for
         // it.
         EnterFromMap(1);
       },
       1},
      {"pause and map at 7", 7,
       [&] {
         // Restarting puts level 7 back in play while the ladder stays at 6. Leaving through the
         // map then enters level 6, so the win leads to 7 and not to 8.
         restart();
         Tap("ButtonPause");
         throughMap(6)();
       },
       6},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    Prefs().SetInt("MiniGameLevelProgress", path.level);
    Prefs().SetInt("MiniGameLoseStar", 0);
    Prefs().SetInt("coins", 0);
    // Keeps the lessons of the first level out of the paths that play it.
    Prefs().SetInt("tutorialPassed", 1);
    Open("LevelsLayer");
    EnterFromMap(path.level);
    RunOutTheClock();
    ASSERT_TRUE(Shown("LoseMenu"));
    path.back();
    PlayUntilScore(Orders().goal);
    RunOutTheClock();
    ASSERT_TRUE(Shown("WinMenu"));
    EXPECT_EQ(Ladder(), std::pair(path.wonLevel + 1, 0));
    EXPECT_EQ(TextOf("LadderNote"), fmt::format("You are on level {} of the ladder", path.wonLevel + 1));
    Tap("ButtonNext");
    ExpectMap();
    Tap("MiniGameBtn");
    EXPECT_EQ(TextOf("MiniGamePanel/Body/well/ProgressBar/Pointer/LevelText"), std::to_string(path.wonLevel + 1));
    Kill();
  }
}

TEST_F(SideGameJourney, TheFirstLevelTeachesBurgersAndTips) {
  OpenLevel(1);
  Begin();
  EXPECT_TRUE(Shown(Wanted() + "/Arrow"));
  ServeOrder();
  Back();
  Wait(9);
  // Nine seconds have gone by and the clock has not moved: it stands still during the lesson, and
  // the side food is out of reach too.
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
  // Gives a dish other than the one asked for, still between 1 and kDishes: with five dishes, 3
  // becomes 4 and 5 wraps round to 1.
  Tap(Key("Dish", first[1] % kDishes + 1));
  EXPECT_EQ(board.CustomerOrderMenu->Child(1).Child(0).Require<Image>().SpriteName(), "ui/cross");
  Wait(1);

  // The mistake clears the board within that second, so the queue is read anew before the next
  // attempt.
  const std::vector<int> second = board.OrderInQueue;
  EXPECT_EQ(board.CheckOrderCompleted, std::vector(second.size(), false));
  for (const int dish : second) Tap(Key("Dish", dish));
  // One tap too many, after the order is complete, must change neither the queue nor its ticks.
  Tap("Dish1");
  Wait(1);
  EXPECT_EQ(board.OrderInQueue, second);
  EXPECT_EQ(board.CheckOrderCompleted, std::vector(second.size(), true));
}

} // namespace zestova::sidegame
