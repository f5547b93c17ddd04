#pragma once

#include <string>
#include <vector>

namespace zestova {

struct Config;
struct PlistReader;

/// One advertised game.
struct CustomAdInfo {
  float adVersion = 0;
  bool isFramed = true;
  std::string adStoreLink;
  std::string adSsLink;
};

/// The cross-promotion list, by ad number.
struct AdInfo {
  /// The popup shows one ad at a time, in turn, and a list names a handful. One with more is damaged.
  static constexpr std::size_t kMostAds = 64;

  bool allowCustomAds = false;
  std::vector<CustomAdInfo> allAdsDic;
};

/// Throws std::runtime_error when an entry is of the wrong kind or there are more than kMostAds ads. `testing` allows
/// ads that the list switches off.
AdInfo ReadAdList(const PlistReader& list, const Config& defaults, bool testing);

} // namespace zestova
