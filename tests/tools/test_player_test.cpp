/*
 * Checks that the test player reports the coins earned in a lost level, although the level then
 * pays none.
 */
#include "player/test_player.h"
#include "support/bare_level.h"

namespace zestova {
namespace {

struct TestPlayerOutcome : BareLevel {};

TEST_F(TestPlayerOutcome, ALostLevelKeepsTheCoinsThatTheBarShowedAtTheBell) {
  orders = {"D", "D"}, customerDelay = 0.5f, seconds = 6, targets.coins = 1000, realKitchen = true;
  Begin();
  ASSERT_TRUE(Serve(Seated(0), "D"));
  // Read before Autoplay, since the loss sets the total back to 0.
  const int earned = State().totalMoneyMade;
  ASSERT_GT(earned, 0);

  const LevelOutcome outcome = Autoplay(kIdlePace);
  EXPECT_FALSE(outcome.won);
  EXPECT_EQ(outcome.coins, earned);
  EXPECT_EQ(State().totalMoneyMade, 0) << "The loss pays nothing";
}

} // namespace
} // namespace zestova
