#pragma once

#include <span>
#include <string_view>

namespace zestova {

enum ChallengeType {
  kWinLevels = 1,
  kCollectKeys,
  kServeCustomers,
  kServeDishes,
  kServeToppings,
  kUpgradeKitchen,
  kEarnLikes,
  kBurnDishes,
  kLoseCustomers,
  kUseBoosters,
  kWatchVideos,
  kServeDrinks,
  kCollectAchievements,
  kPauseGame,
  kReplayLevel
};

inline constexpr int kChallengeDays = 11;
inline constexpr int kMostChallengesInADay = 3;
/// The day on which a lost level sets the count of wins back to 0.
inline constexpr int kWinsInARowDay = 8;

/// What a type of challenge counts and where it keeps its target.
struct ChallengeKind {
  std::string_view counter, targetKey, icon;
};

struct ChallengeReward {
  int gems = 0;
  int boosters = 0;
  double lifeHours = 0;
};

struct ChallengePlan {
  int day;
  ChallengeType type;
  /// "CAN" in the text stands for the target.
  std::string_view title, text;
  /// The range of the target, both ends included.
  int least, most;
  ChallengeReward reward;
};

const ChallengeKind& KindOfChallenge(int type);
/// Days run from 1 to 11.
std::span<const ChallengePlan> ChallengesOfDay(int day);
int HoursOfChallengeDay(int day);

} // namespace zestova
