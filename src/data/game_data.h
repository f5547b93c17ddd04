#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zestova {

class Run;

inline constexpr int kRestaurantCount = 9;

/// The index of a dish kind in the balance tables, the upgrade keys and the generator.
enum DishKindIndex { kMainDish, kAppetizer, kDrink, kSideOrder, kDishKindCount };

/// The balance tables, the prices and times of the restaurant being played, and the level about to be played.
/// Reached by `Shared<GameData>()`. Nothing in it is saved.
class GameData {
public:
  explicit GameData(Run& run);

  // By position in the play order. Restaurant 3 has none.
  static constexpr std::array restaurantUnlockOrder{6, 1, 4, 2, 0, 7, 5, 8};
  static constexpr std::array LevelsInRestaurants{20, 25, 25, 25, 30, 30, 30, 30};
  static constexpr std::array LevelsNumByRes{20, 45, 70, 95, 125, 155, 185, 215};
  static constexpr int FirstRestaurantIndex = restaurantUnlockOrder[0];

  // By restaurant id.
  static constexpr std::array mainPpricesORG{10, 8, 9, 10, 9, 11, 7, 11, 12};
  static constexpr std::array aptzPpricesORG{10, 8, 9, 9, 8, 11, 8, 10, 12};
  static constexpr std::array drnkPpricesORG{6, 4, 5, 6, 5, 7, 3, 7, 8};
  static constexpr std::array sidePpricesORG{7, 6, 7, 7, 6, 8, 5, 7, 8};
  static constexpr std::array<std::string_view, kRestaurantCount> kDisplayNames{
      "Continental Hub", "Gourmet Bistro", "Seafood Center", "Twin Pizzeria",   "Dragon Garden",
      "Namaste Kitchen", "Steak House",    "Gelato Corner",  "Oven Fresh Baker"};

  // The level index within a restaurant from which an item is ordered; "ham" is the first restaurant.
  static constexpr int hamAptzrUnlkLvl = 2, hamMainTpngUnlkLvl = 6, hamAptzrTpngUnlkLvl = 9, hamSideOdrUnlkLvl = 13;
  static constexpr int aptzrUnlkLvl = 2, mainTpng1UnlkLvl = 6, aptzrTpngUnlkLvl = 11, mainTpng2UnlkLvl = 15;
  static constexpr int aptzrTpng2UnlkLvl = 17, sideOdrUnlkLvl = 19;

  static constexpr std::array GemsRequiredToBuyBoosters{25, 30, 35, 15, 20, 40, 40};
  // Global level indexes.
  static constexpr int FirstBoosterUnlockLevel = 15, SecondBoosterUnlockLevel = 23, ThirdBoosterUnlockLevel = 27;
  static constexpr int ForthBoosterUnlockLevel = 11, FifthBoosterUnlockLevel = 19;
  static constexpr int RunKitchenUpgradeTutorialAtLevel = 3;

  static constexpr float NoOfSecondsToFreezeCustomerPatience = 10, NoOfSecondsToStopGameTimer = 20;
  static constexpr int NoOfGemsRequiredToStopTimer = 2;
  static constexpr int gemsToContinueSecondTime = 10;
  static constexpr float CookingTimeDecrease = 1;
  /// Percentages of the first and the second price upgrade.
  static constexpr int PP1stIncrement = 50, PP2ndIncrement = 60;
  static constexpr float CustomerPatienceNormal = 30, CustomerPatienceInLikesLevels = 25;

  /// Before any upgrade.
  static int BasePrice(int res, int dishKind);
  static float BaseCookingTime(int res, int dishKind);

  // The current restaurant, with the upgrades bought.
  int MainProductPrice = 0, AptzProductPrice = 0, DrinkProductPrice = 0, SideProductPrice = 0;
  float MainPreprTime = 0, AptzrPrepTime = 0, DrinkPrepTime = 0, SidePreprTime = 0;
  void GetProductPrice(int res);
  void GetCookingTime(int res);

  // The restaurant on the upgrade screen: what each item's first and second upgrade costs.
  std::array<int, 6> CoinsRequiredForKitchenUpgrade1{}, CoinsRequiredForKitchenUpgrade2{};
  std::array<int, 4> GemsRequiredForProductUpgrade1{}, GemsRequiredForProductUpgrade2{};
  void InitCoinsForKitchenUpgrade(int resNumber);
  void InitCoinsForProductUpgrade(int resNumber);

  std::vector<int> MissingMedalLevels;

  /// Reads the goals of a level, given by its index within the restaurant. On failure it logs why and changes nothing.
  bool InitTarget(int resNumber, int levelnumber);
  /// The same from the text of a target entry, such as "T=420+T=likes+ET=10+M=m+K=2".
  bool ReadTargetEntry(std::string_view entry);

  // The prepared level: its goals, from InitTarget...
  std::vector<std::string> TargetType;
  /// The entry's coin goal, which the generator replaces by the one-star amount.
  int coins = 0;
  int timeExtend = 0;
  std::string mode;
  int RequiredStarsForMedal = 0;
  // ...and what the generator made of them.
  std::string MainTarget;
  int likes = 0, dishes = 0, time = 0, customerCount = 0;
  std::array<int, 3> StarsScore{};
  std::vector<std::string> customersOrder, outOfCustomersOrder;

private:
  Run& run_;
};

} // namespace zestova
