#pragma once

namespace zestova {

/// What a rewarded video pays of each kind.
struct VideoReward {
  int coins;
  int gems;
  int lives;
};

inline constexpr VideoReward kVideoReward{50, 2, 1};
inline constexpr VideoReward kDoubleVideoReward{100, 4, 2};

} // namespace zestova
