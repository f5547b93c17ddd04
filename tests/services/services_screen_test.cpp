/*
 * Uses the buttons of the PlayerServices screen to set off the prompt counter, the store page and
 * the gift reminder. Prefs and switches are set before the tap that reads them, and the outcome is
 * read from the popups shown or from the platform script.
 */
#include "support/services_journey.h"

namespace zestova {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;
using PlayerServices = ServicesJourney;

TEST_F(PlayerServices, ThePromptCounterAsksForARatingAndOffersNoAdsOnceThatIsOutOfTheWay) {
  Open("PlayerServices");
  Tap("Level End");
  EXPECT_FALSE(Shown("Orv_RatePopUp")) << "the publisher has not switched the prompts on";

  // Without an info list the periods are 5 and 10, and both counts start at 5.
  Prefs().SetString("CanRate", "YES");
  Tap("Level End");
  Tap("Later");
  WaitUntilGone("Orv_RatePopUp");
  // Three taps bring the count to 9. The next makes it 10, the period for the ads prompt, which
  // then appears and puts the count back to 0.
  for (int end = 7; end < 10; ++end) Tap("Level End");
  EXPECT_EQ(Prefs().GetInt("AdsCounterComp"), 9);
  Tap("Level End");
  WaitUntilShown("Orv_AdsPopUp");
  EXPECT_EQ(Prefs().GetInt("AdsCounterComp", -1), 0);
}

TEST_F(PlayerServices, TheStorePageOpensExceptUnderTheTestingSwitch) {
  config.storeHostUrl = "https://store.example";
  // The opened pages are not cleared between the rounds, so a total that stays at 1 means the
  // testing round opened none.
  for (const bool isTesting : {false, true}) {
    testingSwitch = isTesting;
    Open("PlayerServices");
    Tap("Open Page");
    EXPECT_EQ(script.openedUrls.size(), 1u);
    Quit();
  }
}

TEST_F(PlayerServices, TheGiftReminderIsForAGiftThatWaitsTodayOrOneThatIsToCome) {
  const struct {
    std::chrono::hours untilNext;
    bool waits;
    const char* message;
    std::chrono::minutes delay;
  } cases[] = {{0h, true, "Some ingredients", 20min}, {0h, false}, {24h, false, "Get back", 24h}, {24h, true}};
  Open("PlayerServices");
  for (const auto& [untilNext, waits, message, delay] : cases) {
    script.notifications.clear();
    Prefs().SetString("DateForNextReward", ToIso(Now() + untilNext));
    Prefs().SetFlag("CanReciveDailyReward", waits);
    Tap("Daily Gift");
    ASSERT_EQ(script.notifications.size(), message ? 1u : 0u);
    if (!message) continue;
    EXPECT_THAT(script.notifications[0].message, StartsWith(message));
    // Time moves on between saving the date and the tap, so the delay is rounded to whole minutes.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(script.notifications[0].delay), delay);
  }
}

} // namespace
} // namespace zestova
