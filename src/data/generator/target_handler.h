#pragma once

namespace zestova {

class GameData;

/// The seven targets of the level about to be played or being played. Reached by `Shared<TargetHandler>()`.
/// The generator fills it afresh for every level, so nobody has to switch it off in between.
struct TargetHandler {
  static constexpr int kNone = -1;

  /// Amounts to reach.
  int coins = kNone, likes = kNone, dishes = kNone;
  /// 0 when no customer may be lost, no dish trashed, no dish burned.
  int nlc = kNone, trash = kNone, burn = kNone;
  /// Seconds.
  int time = kNone;

  /// Replaces all seven by the targets of the prepared level.
  void SetTarget2(const GameData& level);
};

} // namespace zestova
