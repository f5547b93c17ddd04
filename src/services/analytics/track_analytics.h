#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace zestova {

/// The run-long sender of the game's named analytics events. Each is sent at once.
class TrackAnalytics : public Component {
public:
  enum AdEvent { kAdAvailable, kAdStarted, kAdWatched };

  /// "level_start", which leaves out `result` and `time`, or "level_finish".
  void TellvoAnalyticsLevelInfo(bool isStart, int levelNumber, std::string_view levelName, int levelCount,
                                std::string_view levelDiff, std::string_view result, int time);
  void TellvoAnalyticsAdsInfo(int eventType, std::string_view adType, std::string_view placement,
                              std::string_view result);
  void TellPurchase(std::string_view productId);
};

} // namespace zestova
