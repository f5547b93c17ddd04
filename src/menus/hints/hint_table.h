#pragma once

#include <string_view>

namespace zestova {

/// The map's one-time hints. A number is part of the name of the hint's done flag in the save, so it never changes.
namespace hint {
enum Id {
  kWelcome,
  kFirstRestaurant,
  kSecondLevel,
  kCoinsTarget,
  kNoLostCustomerTarget,
  kLikesTarget,
  kTrashTarget,
  kBurnTarget,
  kKeysMatter,
  kDishesTarget,
  kTimeLimit,
  kMissedKey,
  kStarsForKey,
  kLosingALife,
  kOutOfLives,
  kNotEnoughKeys,
  kBurnProofBooster,
  kFastCookBooster,
  kDoubleCreditBooster,
  kUpgradeButton,
  kUpgradeItem,
  kUpgradeDetails,
  kFreeUpgrade,
  kNewRestaurant,
  kAchievement,
  kChallenge,
};
} // namespace hint

/// What a hint says and how it looks.
struct MapHint {
  /// What it points at.
  enum class Subject {
    Nothing,
    Town,
    Restaurant,
    SecondLevel,
    Targets,
    Timer,
    KeyDishes,
    Booster,
    UpgradeButton,
    KitchenItem,
    ItemDetails,
    BuyButton,
    KeyBar,
    LifeBar,
    AchievementsButton,
    ChallengeButton,
  };
  /// How much of the map's interface stays while it is shown.
  enum class Leaves { Everything, Counters, Nothing };

  /// "{stars}" stands for those that the level's key needs, "{restaurant}" for the latest restaurant's name.
  std::string_view message;
  Subject subject = Subject::Nothing;
  Leaves leaves = Leaves::Everything;
  bool sad = false;
  float waitTime = 0.2f;
};

const MapHint& HintWithId(int id);

} // namespace zestova
