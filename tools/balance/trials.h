#pragma once

#include "player/test_player.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zestova {

/// One way of playing every level.
struct Trial {
  /// `AsBought` is what the campaign's player has bought by that level.
  enum class Kitchen { AsBought, NoPriceUpgrades, NoUpgrades, AllUpgrades };

  std::string_view name;
  Pace pace{};
  bool isReplay = false;
  Kitchen kitchen = Kitchen::AsBought;
};

// clang-format off
inline constexpr std::array<Trial, 8> kTrials{{
    {"first"},
    {.name = "replay", .isReplay = true},
    {"slow", kSlowPace},
    {"idle", kIdlePace},
    {"casual", {.secondsPerTap = 0.7, .secondsToReact = 0.5}},
    {.name = "no-gems", .kitchen = Trial::Kitchen::NoPriceUpgrades},
    {.name = "no-upgrades", .kitchen = Trial::Kitchen::NoUpgrades},
    {.name = "late-replay", .isReplay = true, .kitchen = Trial::Kitchen::AllUpgrades},
}};
// clang-format on
enum TrialIndex { kFirstPlay, kReplay, kSlowPlay, kIdlePlay };

/// One level played once. It is plain data, so that a worker process can send it down a pipe.
struct Play {
  std::uint64_t seed;
  /// By global index.
  int level;
  int trial;
  /// "e", "m" or "h".
  char mode;
  int starsForKey;
  int secondsGiven;
  LevelOutcome outcome;
  /// Of the upgrades that coins buy in this restaurant, the share that the kitchen had.
  float kitchenShare;
  int faults;

  bool EarnedKey() const { return outcome.stars >= starsForKey; }
  int SecondsUsed() const { return secondsGiven - outcome.secondsLeft; }
};

} // namespace zestova
