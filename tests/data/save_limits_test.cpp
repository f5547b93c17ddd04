#include "support/journey.h"

#include <climits>

namespace zestova {
namespace {

using SaveLimits = Journey;

TEST_F(SaveLimits, ALevelCanBeWonOnASaveWithAbsurdUpgrades) {
  Prefs().SetInt("r1MainP", INT_MAX);
  Prefs().SetInt("r1mainIng1", -5);
  Prefs().SetInt("r1mainIng3", 0);
  Prefs().SetInt("r1drink", 99);
  Prefs().SetFloat("r1item1", -3e38f);
  Prefs().SetInt("coinsCount", INT_MIN);
  Prefs().SetInt("diamondsCount", 7);
  Level(1, 1);
  const LevelOutcome outcome = Autoplay();
  EXPECT_TRUE(outcome.won);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), outcome.coins);
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 7);
}

TEST_F(SaveLimits, AKitchenWhoseCountsWereTunedToZeroStillHasAWareAndAGlass) {
  Launch();
  for (const char* count : {"r1mainIng3", "r1drink"}) Prefs().SetInt(count, 0);
  Level(1, 1);
  EXPECT_TRUE(Autoplay().won);
}

} // namespace
} // namespace zestova
