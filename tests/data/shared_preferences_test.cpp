/*
 * Pins the exact text under which each player value is saved, by comparing the key constants with
 * literals written out here. Single keys are checked in one table, and keys that come in lists or
 * in one row per restaurant are checked by two helpers that rebuild the expected text from a
 * pattern. Nothing is read from or written to a save; only the constants are compared. A key added
 * to the header is covered once it is also entered here.
 */
#include "data/shared_preferences.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

// A key string that changes loses that value in every existing save.

namespace zestova::SharedPreferences {
namespace {

using testing::ElementsAre;

// The first entries are keys whose identifier differs from the stored text, so both are spelled
// out. TutRes06 shows why: its text ends in "_0" while its neighbours end in "_". The OWN entries
// are those where identifier and text agree.
TEST(SaveKeys, SingleKeysKeepTheirStrings) {
// The # operator turns the argument into text as written, so OWN(Keys) becomes { Keys, "Keys" }.
// Renaming such a constant therefore changes the expected text as well and makes the comparison
// fail, unless the entry is changed to an explicit pair that keeps the old text.
#define OWN(entry)                                                                                                     \
  { entry, #entry }
  // clang-format off
  const std::pair<Name, Name> keys[] = {
      {FirstTimePlay, "1stTimePlay"}, {NewResUnlocked, "canUnlockNewRes"},
      {HighestLevelUnlocked, "HighestUnlockedLevel"}, {IsKitchenFullyUpgraded, "FullKitUpR"},
      {AC_TacoApptizer, "AC_bakeryAptizer"}, {isFirstAppatizerServed, "isAppatizerServed"},
      {isFirstMD1TopingServed, "isMD1TopingServed"}, {isFirstAD1TopingServed, "isAD1TopingServed"},
      {isFirstMD2TopingServed, "isMD2TopingServed"}, {isFirstRes5D2TopingServed, "isRes5D2TopingServed"},
      {isFirstRes5D3TopingServed, "isRes5D3TopingServed"}, {isFirstRes5D4TopingServed, "isRes5D4TopingServed"},
      {TutRes00, "TutRes00_"}, {TutRes01, "TutRes01_"}, {TutRes02, "TutRes02_"}, {TutRes03, "TutRes03_"},
      {TutRes04, "TutRes04_"}, {TutRes05, "TutRes05_"}, {TutRes06, "TutRes06_0"}, {TutRes07, "TutRes07_"},
      {TutRes08, "TutRes08_"},
      OWN(DirectedGamePlay), OWN(RemoveBtn), OWN(isStoryFinished), OWN(FromMainMenu), OWN(HasGameEnded),
      OWN(EndGamePopupDisplayed), OWN(FBStartPopup), OWN(SceneToBeLoaded), OWN(CurrentScene), OWN(GameTitle),
      OWN(FirstLevelCounter), OWN(UnlockResCount), OWN(RestLevelsInitiallyLocked), OWN(upgradeFrom),
      OWN(FirstTimeOnLevelScreen), OWN(canShowWelcomeMessage), OWN(CanShowFirstMedalMissingTutorial),
      OWN(MedalImportanceTut), OWN(canShowMedalTutorial), OWN(CanShowChallengeTut), OWN(isUpgradeTutCompleted),
      OWN(canShowLifeTutorial), OWN(AchievementTutorial), OWN(FindKeyPressed), OWN(isResTutorialCompleted),
      OWN(isStopedForRes), OWN(isPauseTutCompleted), OWN(FirstDishBurned), OWN(isLikesTutCompleted), OWN(DateOfExit),
      OWN(DateForClaimReward), OWN(DateForNextReward), OWN(CurrentPlayDayDate), OWN(NextPlayDayDate),
      OWN(ExitTimeCountDown), OWN(CanReciveDailyReward), OWN(CanGiveReturnerReward), OWN(CanStartSOcountdown),
      OWN(DailyRewardCounter), OWN(SOcountdown), OWN(CanShowPopupAds), OWN(CanShowPauseAds), OWN(CanShowGameLossAds),
      OWN(CanShowGameWinAds), OWN(RateCounter), OWN(ComparableRateCounter), OWN(SOcounter), OWN(SOcounterCompare),
      OWN(AdsCounter), OWN(AdsCounterComp), OWN(PopupAdsSkipCount), OWN(ORV_coins), OWN(CurrentCustomAd),
      OWN(MyCountryCodeis), OWN(packageURL), OWN(DirectToWebPage), OWN(EmailPageLink), OWN(CanRate),
      OWN(Rewarded_Rate_Ios), OWN(IsStoryEnabled), OWN(ShowPolicyPopup), OWN(PolicyPopupApear), OWN(RateUs),
      OWN(adVersion), OWN(RemoveAds), OWN(isSpecialOfferPurchased), OWN(SpecialOffer1Purchased),
      OWN(SpecialOffer2Purchased), OWN(canShowSpecialOffer), OWN(CanShowDRpopup), OWN(CanDoubleReward),
      OWN(RewardType), OWN(gameLoosCounter), OWN(GameOverCounter), OWN(LederBoardScore), OWN(isUnlimitedLifeActive),
      OWN(isFiveLifePurchased), OWN(TimeTillLifeActive), OWN(InfoPopupID), OWN(NoOfSecondsForLife), OWN(coinsCount),
      OWN(diamondsCount), OWN(Keys), OWN(latestUnlockedRestaurant), OWN(LastWonLevel), OWN(MissingMedalLevel),
      OWN(isKeyCollected), OWN(isKeyAnimated), OWN(RecipeAwailableToView), OWN(isPatienceFreezed),
      OWN(isPatienceFilled), OWN(isTimerStopped), OWN(isgameOver), OWN(OutOfCustomersPurchased), OWN(isGameCompleted),
      OWN(LastCustomers), OWN(NoOfRemainingCustomers), OWN(SoldDishes), OWN(LikesFromCustomers), OWN(TrashedDishes),
      OWN(BurnedDishes), OWN(ActiveDishID), OWN(ActiveStoveID), OWN(MoreCustomersAmount), OWN(MoreTimeAmount),
      OWN(isBurnResistSelected), OWN(isFastCookingSelected), OWN(isDoubleProfitSelected), OWN(isCupCakeSelected),
      OWN(isCandiesSelected), OWN(isFirstSideOrderServed), OWN(isFirstRes5SideOrderServed), OWN(AC_ServdCust),
      OWN(AC_ServdDrnk), OWN(AC_ServdDishs), OWN(AC_ErndCoins), OWN(AC_ErndTip), OWN(AC_DishsBurn), OWN(AC_LossCust),
      OWN(AC_kitchenUp), OWN(AC_threeStar), OWN(AC_twoStar), OWN(AC_likeCustomers), OWN(AC_burnBWin),
      OWN(AC_insCookWin), OWN(AC_doubleBWin), OWN(AC_cupCakeWin), OWN(AC_candyBWin), OWN(AC_playDays),
      OWN(AC_trashDishes), OWN(AC_restUnlock), OWN(AC_buyCustomer), OWN(AC_buyTime), OWN(AC_nlcWin),
      OWN(AC_LevelsWon), OWN(AC_tipCollect), OWN(AC_hamburger), OWN(AC_TacoMain), OWN(AC_ChineesApptizer),
      OWN(AC_ChinessSide), OWN(AC_FishApptizer), OWN(AC_FishSide), OWN(AC_PizzaMain), OWN(AC_PizzaApptizer),
      OWN(AC_FastFoodMain), OWN(AC_FastFoodApptizer), OWN(AC_ChickenMain), OWN(AC_ChickenAptizer), OWN(AC_IndianMain),
      OWN(AC_IndianApptizer), OWN(AC_desertMain), OWN(AC_desertAptizer), OWN(AchievementLevel), OWN(A_Collectable),
      OWN(C_DayCount), OWN(C_LevelWinCount), OWN(C_CollecKeysCount), OWN(C_CustomerServed), OWN(C_DishesServed),
      OWN(C_ToppingsServed), OWN(C_Likes), OWN(C_BurnDishes), OWN(C_LossCustomer), OWN(C_UseBooster), OWN(C_WatchAd),
      OWN(C_DrinksServed), OWN(C_CollectAchiev), OWN(C_PauseCount), OWN(C_LevelPlayCount), OWN(C_KFullyUpgrade),
      OWN(C_CurrrentEndDate), OWN(C_IsStackWins), OWN(C_IosRate), OWN(C_LikePage), OWN(CAN_Levels), OWN(CAN_Keys),
      OWN(CAN_Customers), OWN(CAN_Dishes), OWN(CAN_Topping), OWN(CAN_Kitchen), OWN(CAN_Likes), OWN(CAN_Burn),
      OWN(CAN_LossCustomers), OWN(CAN_Boosters), OWN(CAN_WatchAds), OWN(CAN_Drinks), OWN(CAN_ColllectAchiev),
      OWN(CAN_Pause), OWN(CAN_LevelPlay), OWN(ACAccepted), OWN(ChalRewardCollected), OWN(MiniGameLevelProgress),
      OWN(MiniGameLoseStar), OWN(MusicLevel), OWN(SoundLevel),
  };
  // clang-format on
#undef OWN
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every key
  // that differs.
  for (const auto& [key, stored] : keys) EXPECT_EQ(key, stored);
}

// Fills the number firstNumber + at into the pattern for each position. With "iapPrice{}" and a
// first number of 1, position 0 must hold "iapPrice1" and position 24 "iapPrice25". This checks
// the order as well as the text, since a swapped pair puts the wrong number at both positions.
template <std::size_t Count>
void ExpectNumbered(const List<Count>& keys, Name pattern, std::size_t firstNumber = 0) {
  // The pattern is a function parameter and so no compile-time constant, which fmt's checked
  // format strings require; fmt::runtime moves that check to run time.
  for (std::size_t at = 0; at < Count; ++at) EXPECT_EQ(keys[at], fmt::format(fmt::runtime(pattern), firstNumber + at));
}

// Expects each cell to read "r", the row number and the ending of its column, so
// ProductUpgradePrices[3][1] must be "r3ApptizerP". Items is deduced from the grid alone, because
// a braced list takes no part in deduction. The default of -1 matches no row, so nothing is left
// out unless a caller asks for it.
template <std::size_t Items>
void ExpectRows(const Grid<Items>& grid, List<Items> endings, int exceptRestaurant = -1) {
  for (int restaurant = 0; restaurant < 9; ++restaurant) {
    // The exception sits in the inner condition, so an excepted row compares no cells while the
    // outer loop still goes on to the rows after it.
    for (std::size_t item = 0; item < Items && restaurant != exceptRestaurant; ++item) {
      EXPECT_EQ(grid[restaurant][item], fmt::format("r{}{}", restaurant, endings[item]));
    }
  }
}

TEST(SaveKeys, ListsAndGridsKeepTheirStrings) {
  // These two lists number their keys from 1, so the number in the text is one more than the
  // index.
  ExpectNumbered<25>(PricesForInapp, "iapPrice{}", 1);
  ExpectNumbered<3>(SaveMessageAmount, "SaveMessageAmount{}", 1);
  // From here on number and index are the same: the last of the 27 entries is "TutLevelScreen26".
  ExpectNumbered<27>(TutLevelScreen, "TutLevelScreen{}");
  ExpectNumbered<9>(PlistVersion, "PlistVersionR{}");
  ExpectNumbered<9>(restaurantName, "res{}Name");
  ExpectNumbered<9>(resLevelsState, "r{}l");
  ExpectNumbered<9>(EnabledIngrediantsOnRestaurant, "r{}IngreDiant2Enabled");
  ExpectNumbered<9>(EnabledSideOrdersOnRestaurant, "r{}SideOrderEnabled");
  // ElementsAre also fixes the length and the order. Code that picks a booster by index would
  // otherwise read another booster's count after a reordering.
  EXPECT_THAT(BoosterCount, ElementsAre("BurnProofCount", "FastCookCount", "DoubleCreditCount", "CandyCount",
                                        "CupCakeCount", "TimeCount", "CustomerCount"));
  // The spelling "Forth" is part of the stored text here and in the next list.
  EXPECT_THAT(isCoinsCollected,
              ElementsAre("FirstCoinsCollected", "SecondCoinsCollected", "ThirdCoinsCollected", "ForthCoinsCollected"));
  EXPECT_THAT(isCustomerLeaving, ElementsAre("FirstCustomerLeaving", "SecondCustomerLeaving", "ThirdCustomerLeaving",
                                             "ForthCustomerLeaving"));

  ExpectRows(EnabledItemsOnRestaurant, {"Dressing1Enabled", "Dressing2Enabled", "Dressing3Enabled"});
  ExpectRows(ProductUpgradePrices, {"MainP", "ApptizerP", "DrinkP", "SideP"});
  ExpectRows(ProductUpgradeLevel, {"MainPUL", "ApptizerPUL", "DrinkPUL", "SidePUL"});
  ExpectRows(mainIngredientsMaxCounts, {"mainIng1", "mainIng2", "mainIng3", "mainIng4"});
  ExpectRows(NewSideOrderMaxCounts, {"sideOrder_new"});
  ExpectRows(drinksMaxCounts, {"drink"});
  // Row 1 is left out because its keys do not follow the pattern; the next check covers it by
  // itself.
  ExpectRows(CookingTimeUpgrade, {"dish1", "dish2", "dish3", "dish4"}, 1);
  // Three of the four keys say "item" and the last says "dish", so no single pattern fits this
  // row.
  EXPECT_THAT(CookingTimeUpgrade[1], ElementsAre("r1item1", "r1item2", "r1item3", "r1dish4"));
}

} // namespace
} // namespace zestova::SharedPreferences
