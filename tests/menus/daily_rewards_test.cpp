/*
 * Checks the special offers of the daily popup and the gift for a returning player, comparing what
 * the popup displays with what the preferences and the unlimited lives really hold.
 */
#include "services/lives/init_script.h"
#include "support/journey.h"

#include <set>

namespace zestova {
namespace {

struct DailyRewards : Journey {};

TEST_F(DailyRewards, AnOfferShowsItsFallbackPriceAndIsSoldOnce) {
  script.storeStarts = false;
  OpenEmptyScreen();
  Game().Spawn("DailyRewardPopup");
  EXPECT_EQ(TextOf("SO1Btn"), "39.99$");
  EXPECT_EQ(TextOf("SO2Btn"), "49.99$");

  script.storeStarts = true;
  Restart();
  OpenEmptyScreen();
  Game().Spawn("DailyRewardPopup");
  Tap("SO1Btn");
  Wait(0.5);
  EXPECT_TRUE(Prefs().Flag("SpecialOffer1Purchased"));
  EXPECT_FALSE(CanTap("SO1Btn"));
  EXPECT_TRUE(CanTap("SO2Btn"));
}

TEST_F(DailyRewards, TheReturnerGetsWhatThePopupShows) {
  OpenEmptyScreen();
  std::set<std::pair<int, bool>> outcomes;
  for (int visit = 0; visit < 20; ++visit) {
    // A day away outlasts the one or two hours of the previous visit, so the end time measured
    // below comes from this visit's gift alone.
    Away(24 * 3600);
    Prefs().SetInt("diamondsCount", 0);
    Prefs().SetFlag("CanGiveReturnerReward", true);
    Game().Spawn("ReturnerRewardPopup");
    Frame();
    const int hours = std::stoi(TextOf("Lives/Amount")), gems = Prefs().GetInt("diamondsCount");
    EXPECT_NEAR(double((Instance<InitScript>()->UnlimitedLivesEnd() - Now()).count()), hours * 3600, 2);
    EXPECT_EQ(gems, Shown("Prizes/Gems") ? std::stoi(TextOf("Gems/Amount")) : 0);
    EXPECT_TRUE(gems == 0 || (gems >= 2 && gems <= 10)) << gems;
    EXPECT_FALSE(Prefs().Flag("CanGiveReturnerReward"));
    outcomes.emplace(hours, gems > 0);
    Tap("OK");
    WaitUntilGone("ReturnerRewardPopup");
  }
  // Twenty visits have to bring up all four mixes of one or two hours, with and without gems.
  EXPECT_EQ(outcomes, (std::set<std::pair<int, bool>>{{1, false}, {1, true}, {2, false}, {2, true}}));
}

} // namespace

} // namespace zestova
