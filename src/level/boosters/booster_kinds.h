#pragma once

#include "data/booster_icons.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"

#include <array>
#include <string_view>

namespace zestova {

/// The boosters that can be spent, by the index of their count and price.
enum BoosterIndex { kBurnProof, kInstantCooking, kDoubleCredit, kCandies, kCupcake, kMoreTime, kMoreCustomers };

struct BoosterKind {
  std::string_view title;
  std::string_view icon;
  std::string_view selectedFlag;
  /// It can be used once this is the highest unlocked level.
  int unlockLevel;
  std::string_view description;
};

/// Those that have a button of their own; the continue offers spend the other two.
inline constexpr std::array<BoosterKind, 5> kBoosters{{
    {"Burn Proof Pan", kBoosterIcons[kBurnProof], SharedPreferences::isBurnResistSelected,
     GameData::FirstBoosterUnlockLevel, "This Burn Proof Pan Booster Prevent Your Food from Burning."},
    {"Instant Cooking", kBoosterIcons[kInstantCooking], SharedPreferences::isFastCookingSelected,
     GameData::SecondBoosterUnlockLevel, "Instant Cooking Booster Cut Down the Cooking time For Customer's Servings."},
    {"Double Credit", kBoosterIcons[kDoubleCredit], SharedPreferences::isDoubleProfitSelected,
     GameData::ThirdBoosterUnlockLevel, "Double Credit Booster Doubles Your Earned Reward."},
    {"Candies", kBoosterIcons[kCandies], SharedPreferences::isCandiesSelected, GameData::ForthBoosterUnlockLevel,
     "Candies Booster Helps you to busy your customer & You Take More Time To Serve"},
    {"Cup Cake", kBoosterIcons[kCupcake], SharedPreferences::isCupCakeSelected, GameData::FifthBoosterUnlockLevel,
     "Cup Cake Booster Increase Your Customers Patient So You Can Take More Time To Serve"},
}};

} // namespace zestova
