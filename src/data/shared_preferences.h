/*
 * Gives save keys one compile-time spelling, so that code writing a value and code reading it meet
 * on the same text. Single values are plain names, values per restaurant are arrays indexed by
 * restaurant id, and values per item are grids indexed [restaurant][item]. A key carries no type,
 * so writers and readers must agree on one, as InfoList stores its counters as ints and its
 * switches as text. The views point at literals, so they stay valid for the whole run and may be
 * kept without copying.
 */
#pragma once

#include <array>
#include <string_view>

/// The names of the values in the save. Saves on players' devices hold these very strings, odd spelling included,
/// so a string must never change. An entry marked "+" is used with that number appended: `Key(isKeyCollected, 45)`.
namespace zestova::SharedPreferences {

using Name = std::string_view;
// Too many names for Count fail to compile, but too few do compile and leave empty names at the
// end, so change Count and the names together.
template <std::size_t Count>
using List = std::array<Name, Count>;
/// By restaurant id, then by item.
template <std::size_t Items>
using Grid = std::array<List<Items>, 9>;

// Launch, story and screen flow
inline constexpr Name DirectedGamePlay = "DirectedGamePlay";
inline constexpr Name RemoveBtn = "RemoveBtn";
inline constexpr Name isStoryFinished = "isStoryFinished";
inline constexpr Name FromMainMenu = "FromMainMenu";
// An identifier cannot begin with a digit, so the constant spells out what the saved text writes
// as "1st".
inline constexpr Name FirstTimePlay = "1stTimePlay";
inline constexpr Name HasGameEnded = "HasGameEnded";
inline constexpr Name EndGamePopupDisplayed = "EndGamePopupDisplayed";
inline constexpr Name FBStartPopup = "FBStartPopup";
inline constexpr Name SceneToBeLoaded = "SceneToBeLoaded";
inline constexpr Name CurrentScene = "CurrentScene";
inline constexpr Name GameTitle = "GameTitle";
inline constexpr Name FirstLevelCounter = "FirstLevelCounter";
inline constexpr Name UnlockResCount = "UnlockResCount";
inline constexpr Name RestLevelsInitiallyLocked = "RestLevelsInitiallyLocked";
inline constexpr Name upgradeFrom = "upgradeFrom";

// Restaurant-map tutorial and hint flags
inline constexpr List<27> TutLevelScreen{"TutLevelScreen0",  "TutLevelScreen1",  "TutLevelScreen2",  "TutLevelScreen3",
                                         "TutLevelScreen4",  "TutLevelScreen5",  "TutLevelScreen6",  "TutLevelScreen7",
                                         "TutLevelScreen8",  "TutLevelScreen9",  "TutLevelScreen10", "TutLevelScreen11",
                                         "TutLevelScreen12", "TutLevelScreen13", "TutLevelScreen14", "TutLevelScreen15",
                                         "TutLevelScreen16", "TutLevelScreen17", "TutLevelScreen18", "TutLevelScreen19",
                                         "TutLevelScreen20", "TutLevelScreen21", "TutLevelScreen22", "TutLevelScreen23",
                                         "TutLevelScreen24", "TutLevelScreen25", "TutLevelScreen26"};
inline constexpr Name FirstTimeOnLevelScreen = "FirstTimeOnLevelScreen";
// Names in this group begin with both "can" and "Can", and the text follows the constant's case.
// Evening out a capital would make a different key.
inline constexpr Name canShowWelcomeMessage = "canShowWelcomeMessage";
inline constexpr Name CanShowFirstMedalMissingTutorial = "CanShowFirstMedalMissingTutorial";
inline constexpr Name MedalImportanceTut = "MedalImportanceTut";
inline constexpr Name canShowMedalTutorial = "canShowMedalTutorial";
inline constexpr Name CanShowChallengeTut = "CanShowChallengeTut";
inline constexpr Name isUpgradeTutCompleted = "isUpgradeTutCompleted";
inline constexpr Name canShowLifeTutorial = "canShowLifeTutorial";
inline constexpr Name AchievementTutorial = "AchievementTutorial";
inline constexpr Name FindKeyPressed = "FindKeyPressed";

// Kitchen tutorial flags
inline constexpr Name TutRes00 = "TutRes00_";                            // + step number
// The step follows the underscore directly, so TutRes01 with step 2 is stored as "TutRes01_2".
inline constexpr Name TutRes01 = "TutRes01_";                            // + step number
inline constexpr Name TutRes02 = "TutRes02_";                            // + step number
inline constexpr Name TutRes03 = "TutRes03_";                            // + step number
inline constexpr Name TutRes04 = "TutRes04_";                            // + step number
inline constexpr Name TutRes05 = "TutRes05_";                            // + step number
// This text ends in an extra 0, unlike its neighbours: step 3 gives "TutRes06_03", where TutRes05
// gives "TutRes05_3". Dropping the 0 to match the others would lose the steps already recorded.
inline constexpr Name TutRes06 = "TutRes06_0";                           // + step number
inline constexpr Name TutRes07 = "TutRes07_";                            // + step number
inline constexpr Name TutRes08 = "TutRes08_";                            // + step number
// The id is appended with no separator: restaurant 4 gives "isResTutorialCompleted4".
inline constexpr Name isResTutorialCompleted = "isResTutorialCompleted"; // + restaurant id
inline constexpr Name isStopedForRes = "isStopedForRes";                 // + restaurant id
inline constexpr Name isPauseTutCompleted = "isPauseTutCompleted";
inline constexpr Name FirstDishBurned = "FirstDishBurned";
inline constexpr Name isLikesTutCompleted = "isLikesTutCompleted";

// Dates, countdowns and day counters
inline constexpr Name DateOfExit = "DateOfExit";
inline constexpr Name DateForClaimReward = "DateForClaimReward";
inline constexpr Name DateForNextReward = "DateForNextReward";
inline constexpr Name CurrentPlayDayDate = "CurrentPlayDayDate";
inline constexpr Name NextPlayDayDate = "NextPlayDayDate";
inline constexpr Name ExitTimeCountDown = "ExitTimeCountDown";
// The spelling "Recive" is in the saved text as well; with it corrected, a value saved earlier
// would no longer be found.
inline constexpr Name CanReciveDailyReward = "CanReciveDailyReward";
inline constexpr Name CanGiveReturnerReward = "CanGiveReturnerReward";
inline constexpr Name CanStartSOcountdown = "CanStartSOcountdown";
inline constexpr Name DailyRewardCounter = "DailyRewardCounter";
inline constexpr Name SOcountdown = "SOcountdown";

// Mirrors of the remote configuration, prompts and cross-promotion
inline constexpr List<9> PlistVersion{"PlistVersionR0", "PlistVersionR1", "PlistVersionR2",
                                      "PlistVersionR3", "PlistVersionR4", "PlistVersionR5",
                                      "PlistVersionR6", "PlistVersionR7", "PlistVersionR8"};
// PlistORVControler writes this and the next three through InfoList::SetPrefValues at each launch,
// so a value set elsewhere lasts only until then. The info list calls this one "Show_Popup_Ads";
// it becomes 1 when the list lacks that key and 0 when there is no usable list.
inline constexpr Name CanShowPopupAds = "CanShowPopupAds";
inline constexpr Name CanShowPauseAds = "CanShowPauseAds";
inline constexpr Name CanShowGameLossAds = "CanShowGameLossAds";
inline constexpr Name CanShowGameWinAds = "CanShowGameWinAds";
inline constexpr Name RateCounter = "RateCounter";
// InfoList has no row for this key, so it keeps its value when RateCounter is rewritten at launch.
// The same holds for SOcounterCompare and AdsCounterComp.
inline constexpr Name ComparableRateCounter = "ComparableRateCounter";
inline constexpr Name SOcounter = "SOcounter";
inline constexpr Name SOcounterCompare = "SOcounterCompare";
// Comes from "AdsPopUpCounter" in the info list: 5 when the list lacks it, 10 when there is no
// usable list.
inline constexpr Name AdsCounter = "AdsCounter";
inline constexpr Name AdsCounterComp = "AdsCounterComp";
inline constexpr Name PopupAdsSkipCount = "PopupAdsSkipCount";
inline constexpr Name ORV_coins = "ORV_coins";
inline constexpr Name CurrentCustomAd = "CurrentCustomAd";
// GetCountryCode writes this when a lookup yields a code. Once filled it is used in place of a new
// lookup, so the country stays the same in later launches for as long as the value is kept.
inline constexpr Name MyCountryCodeis = "MyCountryCodeis";
inline constexpr Name packageURL = "packageURL";
// Stored as text, not as 1 or 0 like the ad switches above. A list without the key gives "NO",
// while having no usable list gives "YES".
inline constexpr Name DirectToWebPage = "DirectToWebPage";
inline constexpr Name EmailPageLink = "EmailPageLink";
// Filled from the list's "CanRate_", whose trailing underscore the save key does not have.
inline constexpr Name CanRate = "CanRate";
// The info list writes "IOS" where the save writes "Ios". The two must not be made alike, because
// each side is looked up by its own text.
inline constexpr Name Rewarded_Rate_Ios = "Rewarded_Rate_Ios";
inline constexpr Name IsStoryEnabled = "IsStoryEnabled";
// Filled from the list's "Policypop". PolicyPopupApear below is a separate value that InfoList
// does not touch.
inline constexpr Name ShowPolicyPopup = "ShowPolicyPopup";
inline constexpr Name PolicyPopupApear = "PolicyPopupApear";
inline constexpr Name RateUs = "RateUs";
// Ad 2 is kept under "adVersion2". These versions are separate from PlistVersion, which belongs to
// the restaurant lists.
inline constexpr Name adVersion = "adVersion"; // + ad number

// Store, offers and rewarded videos
inline constexpr List<25> PricesForInapp{"iapPrice1",  "iapPrice2",  "iapPrice3",  "iapPrice4",  "iapPrice5",
                                         "iapPrice6",  "iapPrice7",  "iapPrice8",  "iapPrice9",  "iapPrice10",
                                         "iapPrice11", "iapPrice12", "iapPrice13", "iapPrice14", "iapPrice15",
                                         "iapPrice16", "iapPrice17", "iapPrice18", "iapPrice19", "iapPrice20",
                                         "iapPrice21", "iapPrice22", "iapPrice23", "iapPrice24", "iapPrice25"};
// Separate from the blockAds flag, which PlistORVControler works out from the country and does not
// save.
inline constexpr Name RemoveAds = "RemoveAds";
inline constexpr Name isSpecialOfferPurchased = "isSpecialOfferPurchased";
inline constexpr Name SpecialOffer1Purchased = "SpecialOffer1Purchased";
inline constexpr Name SpecialOffer2Purchased = "SpecialOffer2Purchased";
inline constexpr Name canShowSpecialOffer = "canShowSpecialOffer";
inline constexpr Name CanShowDRpopup = "CanShowDRpopup";
inline constexpr Name CanDoubleReward = "CanDoubleReward";
inline constexpr Name RewardType = "RewardType";
inline constexpr Name gameLoosCounter = "gameLoosCounter";
inline constexpr Name GameOverCounter = "GameOverCounter";
inline constexpr Name LederBoardScore = "LederBoardScore";

// Lives
inline constexpr Name isUnlimitedLifeActive = "isUnlimitedLifeActive";
inline constexpr Name isFiveLifePurchased = "isFiveLifePurchased";
inline constexpr Name TimeTillLifeActive = "TimeTillLifeActive";
inline constexpr Name InfoPopupID = "InfoPopupID";
inline constexpr Name NoOfSecondsForLife = "NoOfSecondsForLife";

// Currencies
inline constexpr Name coinsCount = "coinsCount";
inline constexpr Name diamondsCount = "diamondsCount";

// Progression
inline constexpr List<9> resLevelsState{"r0l", "r1l", "r2l", "r3l", "r4l", "r5l", "r6l", "r7l", "r8l"};
inline constexpr List<9> restaurantName{"res0Name", "res1Name", "res2Name", "res3Name", "res4Name",
                                        "res5Name", "res6Name", "res7Name", "res8Name"};
inline constexpr Name Keys = "Keys";
// The constant and its text have their last words in a different order, so looking in a save for
// "HighestLevelUnlocked" finds nothing.
inline constexpr Name HighestLevelUnlocked = "HighestUnlockedLevel";
inline constexpr Name latestUnlockedRestaurant = "latestUnlockedRestaurant";
inline constexpr Name LastWonLevel = "LastWonLevel";
inline constexpr Name MissingMedalLevel = "MissingMedalLevel";
// The index is global, so the key has no restaurant id in it: index 45 gives "isKeyCollected45",
// and isKeyAnimated keeps its own value under "isKeyAnimated45".
inline constexpr Name isKeyCollected = "isKeyCollected"; // + global level index
inline constexpr Name isKeyAnimated = "isKeyAnimated";   // + global level index
inline constexpr Name NewResUnlocked = "canUnlockNewRes";
inline constexpr Name RecipeAwailableToView = "RecipeAwailableToView";

// Kitchen upgrades
inline constexpr List<9> EnabledIngrediantsOnRestaurant{
    "r0IngreDiant2Enabled", "r1IngreDiant2Enabled", "r2IngreDiant2Enabled",
    "r3IngreDiant2Enabled", "r4IngreDiant2Enabled", "r5IngreDiant2Enabled",
    "r6IngreDiant2Enabled", "r7IngreDiant2Enabled", "r8IngreDiant2Enabled"};
// One flag per restaurant, [5] being "r5SideOrderEnabled". The ingredient names above carry a
// second digit, 2, which is the same in all nine and is not an index.
inline constexpr List<9> EnabledSideOrdersOnRestaurant{
    "r0SideOrderEnabled", "r1SideOrderEnabled", "r2SideOrderEnabled", "r3SideOrderEnabled", "r4SideOrderEnabled",
    "r5SideOrderEnabled", "r6SideOrderEnabled", "r7SideOrderEnabled", "r8SideOrderEnabled"};
// Built by appending, unlike the arrays around it: restaurant 4 gives "FullKitUpR4".
// C_KFullyUpgrade keeps a separate value per restaurant.
inline constexpr Name IsKitchenFullyUpgraded = "FullKitUpR"; // + restaurant id
// Items count from 0 in the grid but from 1 in the text, so [2][0] is "r2Dressing1Enabled".
inline constexpr Grid<3> EnabledItemsOnRestaurant{{
    {"r0Dressing1Enabled", "r0Dressing2Enabled", "r0Dressing3Enabled"},
    {"r1Dressing1Enabled", "r1Dressing2Enabled", "r1Dressing3Enabled"},
    {"r2Dressing1Enabled", "r2Dressing2Enabled", "r2Dressing3Enabled"},
    {"r3Dressing1Enabled", "r3Dressing2Enabled", "r3Dressing3Enabled"},
    {"r4Dressing1Enabled", "r4Dressing2Enabled", "r4Dressing3Enabled"},
    {"r5Dressing1Enabled", "r5Dressing2Enabled", "r5Dressing3Enabled"},
    {"r6Dressing1Enabled", "r6Dressing2Enabled", "r6Dressing3Enabled"},
    {"r7Dressing1Enabled", "r7Dressing2Enabled", "r7Dressing3Enabled"},
    {"r8Dressing1Enabled", "r8Dressing2Enabled", "r8Dressing3Enabled"},
}};
// The columns are main, appetizer, drink and side. ProductUpgradeLevel has the same order, so one
// pair of indexes reaches both: [4][2] gives "r4DrinkP" here and "r4DrinkPUL" there. Reordering
// one grid alone would pair a price with another product's level.
inline constexpr Grid<4> ProductUpgradePrices{{
    {"r0MainP", "r0ApptizerP", "r0DrinkP", "r0SideP"},
    {"r1MainP", "r1ApptizerP", "r1DrinkP", "r1SideP"},
    {"r2MainP", "r2ApptizerP", "r2DrinkP", "r2SideP"},
    {"r3MainP", "r3ApptizerP", "r3DrinkP", "r3SideP"},
    {"r4MainP", "r4ApptizerP", "r4DrinkP", "r4SideP"},
    {"r5MainP", "r5ApptizerP", "r5DrinkP", "r5SideP"},
    {"r6MainP", "r6ApptizerP", "r6DrinkP", "r6SideP"},
    {"r7MainP", "r7ApptizerP", "r7DrinkP", "r7SideP"},
    {"r8MainP", "r8ApptizerP", "r8DrinkP", "r8SideP"},
}};
// Each text is the price's key with "UL" added, so keys must be compared whole; a match by prefix
// would take one for the other.
inline constexpr Grid<4> ProductUpgradeLevel{{
    {"r0MainPUL", "r0ApptizerPUL", "r0DrinkPUL", "r0SidePUL"},
    {"r1MainPUL", "r1ApptizerPUL", "r1DrinkPUL", "r1SidePUL"},
    {"r2MainPUL", "r2ApptizerPUL", "r2DrinkPUL", "r2SidePUL"},
    {"r3MainPUL", "r3ApptizerPUL", "r3DrinkPUL", "r3SidePUL"},
    {"r4MainPUL", "r4ApptizerPUL", "r4DrinkPUL", "r4SidePUL"},
    {"r5MainPUL", "r5ApptizerPUL", "r5DrinkPUL", "r5SidePUL"},
    {"r6MainPUL", "r6ApptizerPUL", "r6DrinkPUL", "r6SidePUL"},
    {"r7MainPUL", "r7ApptizerPUL", "r7DrinkPUL", "r7SidePUL"},
    {"r8MainPUL", "r8ApptizerPUL", "r8DrinkPUL", "r8SidePUL"},
}};
// The last index, 3, goes with the text's number 4: [2][3] is "r2mainIng4".
inline constexpr Grid<4> mainIngredientsMaxCounts{{
    {"r0mainIng1", "r0mainIng2", "r0mainIng3", "r0mainIng4"},
    {"r1mainIng1", "r1mainIng2", "r1mainIng3", "r1mainIng4"},
    {"r2mainIng1", "r2mainIng2", "r2mainIng3", "r2mainIng4"},
    {"r3mainIng1", "r3mainIng2", "r3mainIng3", "r3mainIng4"},
    {"r4mainIng1", "r4mainIng2", "r4mainIng3", "r4mainIng4"},
    {"r5mainIng1", "r5mainIng2", "r5mainIng3", "r5mainIng4"},
    {"r6mainIng1", "r6mainIng2", "r6mainIng3", "r6mainIng4"},
    {"r7mainIng1", "r7mainIng2", "r7mainIng3", "r7mainIng4"},
    {"r8mainIng1", "r8mainIng2", "r8mainIng3", "r8mainIng4"},
}};
// Restaurant 1 breaks the pattern: its first three texts say "item" and its fourth says "dish". So
// [1][2] is "r1item3" but [1][3] is "r1dish4", and the keys cannot all be built from the two
// numbers by one format.
inline constexpr Grid<4> CookingTimeUpgrade{{
    {"r0dish1", "r0dish2", "r0dish3", "r0dish4"},
    {"r1item1", "r1item2", "r1item3", "r1dish4"},
    {"r2dish1", "r2dish2", "r2dish3", "r2dish4"},
    {"r3dish1", "r3dish2", "r3dish3", "r3dish4"},
    {"r4dish1", "r4dish2", "r4dish3", "r4dish4"},
    {"r5dish1", "r5dish2", "r5dish3", "r5dish4"},
    {"r6dish1", "r6dish2", "r6dish3", "r6dish4"},
    {"r7dish1", "r7dish2", "r7dish3", "r7dish4"},
    {"r8dish1", "r8dish2", "r8dish3", "r8dish4"},
}};
// A grid with one item per restaurant, so the second index must be 0: [5][0] is "r5sideOrder_new".
// The same goes for drinksMaxCounts.
inline constexpr Grid<1> NewSideOrderMaxCounts{{{"r0sideOrder_new"},
                                                {"r1sideOrder_new"},
                                                {"r2sideOrder_new"},
                                                {"r3sideOrder_new"},
                                                {"r4sideOrder_new"},
                                                {"r5sideOrder_new"},
                                                {"r6sideOrder_new"},
                                                {"r7sideOrder_new"},
                                                {"r8sideOrder_new"}}};
inline constexpr Grid<1> drinksMaxCounts{{{"r0drink"},
                                          {"r1drink"},
                                          {"r2drink"},
                                          {"r3drink"},
                                          {"r4drink"},
                                          {"r5drink"},
                                          {"r6drink"},
                                          {"r7drink"},
                                          {"r8drink"}}};

// In-level switches and counters
inline constexpr List<4> isCoinsCollected{"FirstCoinsCollected", "SecondCoinsCollected", "ThirdCoinsCollected",
                                          "ForthCoinsCollected"};
// Index 0 is "First" and index 3 is "Forth", in the same order as isCoinsCollected above, so one
// index serves both.
inline constexpr List<4> isCustomerLeaving{"FirstCustomerLeaving", "SecondCustomerLeaving", "ThirdCustomerLeaving",
                                           "ForthCustomerLeaving"};
inline constexpr Name isPatienceFreezed = "isPatienceFreezed";
inline constexpr Name isPatienceFilled = "isPatienceFilled";
inline constexpr Name isTimerStopped = "isTimerStopped";
inline constexpr Name isgameOver = "isgameOver";
inline constexpr Name OutOfCustomersPurchased = "OutOfCustomersPurchased";
inline constexpr Name isGameCompleted = "isGameCompleted";
inline constexpr Name LastCustomers = "LastCustomers";
inline constexpr Name NoOfRemainingCustomers = "NoOfRemainingCustomers";
inline constexpr Name SoldDishes = "SoldDishes";
inline constexpr Name LikesFromCustomers = "LikesFromCustomers";
inline constexpr Name TrashedDishes = "TrashedDishes";
// Burned dishes have three keys: this one, AC_DishsBurn for achievements and C_BurnDishes for
// daily challenges. A change to one does not reach the others.
inline constexpr Name BurnedDishes = "BurnedDishes";
inline constexpr Name ActiveDishID = "ActiveDishID";
inline constexpr Name ActiveStoveID = "ActiveStoveID";

// Boosters
inline constexpr List<7> BoosterCount{"BurnProofCount", "FastCookCount", "DoubleCreditCount", "CandyCount",
                                      "CupCakeCount",   "TimeCount",     "CustomerCount"};
inline constexpr List<3> SaveMessageAmount{"SaveMessageAmount1", "SaveMessageAmount2", "SaveMessageAmount3"};
inline constexpr Name MoreCustomersAmount = "MoreCustomersAmount";
inline constexpr Name MoreTimeAmount = "MoreTimeAmount";
inline constexpr Name isBurnResistSelected = "isBurnResistSelected";
inline constexpr Name isFastCookingSelected = "isFastCookingSelected";
inline constexpr Name isDoubleProfitSelected = "isDoubleProfitSelected";
// Cup cake comes before candies here, but in BoosterCount candy is index 3 and cup cake index 4,
// so the order of these flags cannot be used as an index into it.
inline constexpr Name isCupCakeSelected = "isCupCakeSelected";
inline constexpr Name isCandiesSelected = "isCandiesSelected";

// First-served flags
inline constexpr Name isFirstAppatizerServed = "isAppatizerServed";
// The "First" of the constant is missing from the text throughout this group, except in the two
// side-order names, which keep it.
inline constexpr Name isFirstMD1TopingServed = "isMD1TopingServed";
inline constexpr Name isFirstAD1TopingServed = "isAD1TopingServed";
inline constexpr Name isFirstMD2TopingServed = "isMD2TopingServed";
inline constexpr Name isFirstSideOrderServed = "isFirstSideOrderServed";
inline constexpr Name isFirstRes5D2TopingServed = "isRes5D2TopingServed";
inline constexpr Name isFirstRes5D3TopingServed = "isRes5D3TopingServed";
inline constexpr Name isFirstRes5D4TopingServed = "isRes5D4TopingServed";
inline constexpr Name isFirstRes5SideOrderServed = "isFirstRes5SideOrderServed";

// Achievement counters AC_
inline constexpr Name AC_ServdCust = "AC_ServdCust";
inline constexpr Name AC_ServdDrnk = "AC_ServdDrnk";
inline constexpr Name AC_ServdDishs = "AC_ServdDishs";
inline constexpr Name AC_ErndCoins = "AC_ErndCoins";
inline constexpr Name AC_ErndTip = "AC_ErndTip";
inline constexpr Name AC_DishsBurn = "AC_DishsBurn";
inline constexpr Name AC_LossCust = "AC_LossCust";
inline constexpr Name AC_kitchenUp = "AC_kitchenUp";
inline constexpr Name AC_threeStar = "AC_threeStar";
inline constexpr Name AC_twoStar = "AC_twoStar";
inline constexpr Name AC_likeCustomers = "AC_likeCustomers";
inline constexpr Name AC_burnBWin = "AC_burnBWin";
inline constexpr Name AC_insCookWin = "AC_insCookWin";
inline constexpr Name AC_doubleBWin = "AC_doubleBWin";
inline constexpr Name AC_cupCakeWin = "AC_cupCakeWin";
inline constexpr Name AC_candyBWin = "AC_candyBWin";
inline constexpr Name AC_playDays = "AC_playDays";
inline constexpr Name AC_trashDishes = "AC_trashDishes";
inline constexpr Name AC_restUnlock = "AC_restUnlock";
inline constexpr Name AC_buyCustomer = "AC_buyCustomer";
inline constexpr Name AC_buyTime = "AC_buyTime";
inline constexpr Name AC_nlcWin = "AC_nlcWin";
inline constexpr Name AC_LevelsWon = "AC_LevelsWon";
inline constexpr Name AC_tipCollect = "AC_tipCollect";
inline constexpr Name AC_hamburger = "AC_hamburger";
inline constexpr Name AC_TacoMain = "AC_TacoMain";
// The text says bakery where the constant says taco, so the count is found only under
// "AC_bakeryAptizer". Changing the text to match the constant would lose the count that players
// already have.
inline constexpr Name AC_TacoApptizer = "AC_bakeryAptizer";
// The spelling is "Chinees" here and "Chiness" on the next line, and each is part of its key.
inline constexpr Name AC_ChineesApptizer = "AC_ChineesApptizer";
inline constexpr Name AC_ChinessSide = "AC_ChinessSide";
inline constexpr Name AC_FishApptizer = "AC_FishApptizer";
inline constexpr Name AC_FishSide = "AC_FishSide";
inline constexpr Name AC_PizzaMain = "AC_PizzaMain";
inline constexpr Name AC_PizzaApptizer = "AC_PizzaApptizer";
inline constexpr Name AC_FastFoodMain = "AC_FastFoodMain";
inline constexpr Name AC_FastFoodApptizer = "AC_FastFoodApptizer";
inline constexpr Name AC_ChickenMain = "AC_ChickenMain";
// Written "Aptizer" with one p, as in AC_desertAptizer, while the Chinese, fish, pizza, fast food
// and Indian names have two.
inline constexpr Name AC_ChickenAptizer = "AC_ChickenAptizer";
inline constexpr Name AC_IndianMain = "AC_IndianMain";
inline constexpr Name AC_IndianApptizer = "AC_IndianApptizer";
inline constexpr Name AC_desertMain = "AC_desertMain";
inline constexpr Name AC_desertAptizer = "AC_desertAptizer";
// One value per achievement, as in "AchievementLevel7" for id 7; A_Collectable is numbered by the
// same ids.
inline constexpr Name AchievementLevel = "AchievementLevel"; // + achievement id
inline constexpr Name A_Collectable = "A_Collectable";       // + achievement id

// Daily-challenge counters C_
inline constexpr Name C_DayCount = "C_DayCount";
// Separate from AC_LevelsWon, so resetting the daily counter leaves the achievement's count as it
// is.
inline constexpr Name C_LevelWinCount = "C_LevelWinCount";
inline constexpr Name C_CollecKeysCount = "C_CollecKeysCount";
inline constexpr Name C_CustomerServed = "C_CustomerServed";
inline constexpr Name C_DishesServed = "C_DishesServed";
inline constexpr Name C_ToppingsServed = "C_ToppingsServed";
inline constexpr Name C_Likes = "C_Likes";
inline constexpr Name C_BurnDishes = "C_BurnDishes";
inline constexpr Name C_LossCustomer = "C_LossCustomer";
inline constexpr Name C_UseBooster = "C_UseBooster";
inline constexpr Name C_WatchAd = "C_WatchAd";
inline constexpr Name C_DrinksServed = "C_DrinksServed";
inline constexpr Name C_CollectAchiev = "C_CollectAchiev";
inline constexpr Name C_PauseCount = "C_PauseCount";
inline constexpr Name C_LevelPlayCount = "C_LevelPlayCount";
// The one C_ name that takes a number: restaurant 0 gives "C_KFullyUpgrade0".
inline constexpr Name C_KFullyUpgrade = "C_KFullyUpgrade"; // + restaurant id
inline constexpr Name C_CurrrentEndDate = "C_CurrrentEndDate";
inline constexpr Name C_IsStackWins = "C_IsStackWins";
inline constexpr Name C_IosRate = "C_IosRate";
inline constexpr Name C_LikePage = "C_LikePage";

// Daily-challenge targets CAN_
inline constexpr Name CAN_Levels = "CAN_Levels";
// A target's name does not follow from its counter's: keys are CAN_Keys here and C_CollecKeysCount
// above, so swapping the prefix does not lead from one to the other.
inline constexpr Name CAN_Keys = "CAN_Keys";
inline constexpr Name CAN_Customers = "CAN_Customers";
inline constexpr Name CAN_Dishes = "CAN_Dishes";
inline constexpr Name CAN_Topping = "CAN_Topping";
inline constexpr Name CAN_Kitchen = "CAN_Kitchen";
inline constexpr Name CAN_Likes = "CAN_Likes";
inline constexpr Name CAN_Burn = "CAN_Burn";
inline constexpr Name CAN_LossCustomers = "CAN_LossCustomers";
inline constexpr Name CAN_Boosters = "CAN_Boosters";
inline constexpr Name CAN_WatchAds = "CAN_WatchAds";
inline constexpr Name CAN_Drinks = "CAN_Drinks";
inline constexpr Name CAN_ColllectAchiev = "CAN_ColllectAchiev";
inline constexpr Name CAN_Pause = "CAN_Pause";
inline constexpr Name CAN_LevelPlay = "CAN_LevelPlay";
// Begins with AC but belongs to the challenges: challenge 2 is stored as "ACAccepted2", without
// the underscore that the achievement counters have.
inline constexpr Name ACAccepted = "ACAccepted";                   // + challenge number
inline constexpr Name ChalRewardCollected = "ChalRewardCollected"; // + challenge number

// Side game
inline constexpr Name MiniGameLevelProgress = "MiniGameLevelProgress";
// "MiniGame" in these two keys is what screen_names.h calls the side game.
inline constexpr Name MiniGameLoseStar = "MiniGameLoseStar";

// Sound levels
inline constexpr Name MusicLevel = "MusicLevel";
// Has a value of its own beside MusicLevel, so changing one leaves the other as it was.
inline constexpr Name SoundLevel = "SoundLevel";

} // namespace zestova::SharedPreferences
