/*
 * Goes through the prompts for rating, removing ads and consent, and through the shared
 * screenshot. Each test spawns a popup in a started game, taps its buttons and then reads the
 * saved prefs and what the platform script recorded, such as opened pages, ads and shares.
 */
#include "engine/core/files.h"
#include "engine/draw/pixels.h"
#include "services/sharing/take_screenshot.h"
#include "support/services_journey.h"

namespace zestova {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Prompts = ServicesJourney;

TEST_F(Prompts, AGoodRatingOpensTheStorePageAndPaysTheGiftWhenThereIsOne) {
  config.storeHostUrl = "https://store.example";
  Begin();
  // No star is tapped, so the rating the popup starts with already counts as a good one. The gift
  // is 200 coins for YES and nothing for NO.
  for (const auto& [rewarded, gift] : {std::pair("NO", 0), std::pair("YES", 200)}) {
    Prefs().SetString("Rewarded_Rate_Ios", rewarded);
    const int coins = Coins();
    Spawn("Orv_RatePopUp");
    Tap("SubmitBtn");
    WaitUntilGone("Orv_RatePopUp");
    EXPECT_EQ(Coins(), coins + gift);
    EXPECT_EQ(script.openedUrls.back(), "https://store.example/store/apps/details?id=com.zestova.kitchen");
  }
  EXPECT_TRUE(Prefs().Flag("RateUs"));
}

TEST_F(Prompts, ALowRatingOffersTheFeedbackPageOnlyWhenItIsAWebPage) {
  Begin();
  Spawn("Orv_RatePopUp");
  Prefs().SetString("EmailPageLink", "file:///bin/sh");
  Tap("Star2");
  EXPECT_FALSE(Shown("SubmitBtn"));
  // The link changes while the popup is open and still takes effect, so it is read after the popup
  // has been spawned.
  Prefs().SetString("EmailPageLink", "https://help.example/");
  Tap("Star1");
  Tap("Email Us");
  EXPECT_THAT(script.openedUrls, ElementsAre("https://help.example/"));
  Tap("Star3");
  EXPECT_EQ(TextOf("SubmitBtn"), "Rate Us");

  Prefs().SetInt("CanShowGameWinAds", 1);
  Tap("Later");
  EXPECT_EQ(script.adsShown.size(), 1u);
  EXPECT_FALSE(Prefs().Flag("RateUs"));
}

TEST_F(Prompts, TheRemoveAdsPromptStaysAfterACancelAndClosesWithoutAnAdAfterAPurchase) {
  Begin();
  // Makes an ad due, as in the rating test where Later shows one. Without it the empty list at the
  // end would prove nothing.
  Prefs().SetInt("CanShowGameWinAds", 1);
  Spawn("Orv_AdsPopUp");
  script.checkout = PlatformScript::Checkout::IsCancelled;
  TapAndWait("BuyBtn");
  script.checkout = PlatformScript::Checkout::Succeeds;
  Tap("BuyBtn");
  WaitUntilGone("Orv_AdsPopUp", 1);
  EXPECT_TRUE(Prefs().Flag("RemoveAds"));
  EXPECT_THAT(script.adsShown, IsEmpty());
}

TEST_F(Prompts, ConsentIsTakenOnlyAfterAMoment) {
  config.privacyPolicyUrl = "https://privacy.example/";
  Begin();
  Spawn("PrivacyPopup");
  // This press comes as soon as the popup is up and must store nothing. Following the policy link
  // lets enough time pass for the next one to count.
  TapOver("OkBtn");
  EXPECT_FALSE(Prefs().Has("PolicyPopupApear"));
  TapAndWait("PolicyLinkBtn");
  Tap("OkBtn");
  EXPECT_EQ(Prefs().GetString("PolicyPopupApear"), "false");
  EXPECT_FALSE(Shown("PrivacyPopup"));
  EXPECT_THAT(script.openedUrls, ElementsAre(config.privacyPolicyUrl));
}

TEST_F(Prompts, AScreenshotIsSavedAndSharedEvenWhileTimeStandsStill) {
  windowSize = {320, 180};
  Begin();
  // At scale 0 game time does not advance, so the delay of 0.1 and the blink have to run on real
  // time or the share would never come.
  Game().time.scale = 0;
  Instance<TakeScreenshot>()->TakeAShot(0.1f);
  WaitUntil([&] { return !script.shares.empty(); }, 1.3);
  EXPECT_EQ(script.shares[0].picture, DataFolder() / "ShareImg.png");
  EXPECT_EQ(DecodePicture(ReadFile(script.shares[0].picture).value(), 4096).value().width, 320);
  EXPECT_FALSE(Shown("Blink"));
}

} // namespace

} // namespace zestova
