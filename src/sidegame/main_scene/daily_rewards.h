#pragma once

#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace zestova {
class Image;
} // namespace zestova

namespace zestova::sidegame {

/// Coins for coming back on the very next day, more with each day in a row. Reached by `Instance<DailyRewards>()`.
class DailyRewards : public Component {
public:
  /// By day.
  static constexpr std::array DailyRewardAmount{0, 100, 200, 300, 400, 500, 1000};
  static constexpr int kLastDay = 6;
  static constexpr std::string_view kPopup = "PopUpDailyReward";

  /// The cards of days 1 to 6.
  explicit DailyRewards(std::vector<Handle<Image>> cards) : cards_(std::move(cards)) {}

  /// Opens the popup when the player was last seen on an earlier day.
  bool OfferIfDue();
  void TakeReward();
  /// Marks the day's reward as taken.
  void TakeSixthReward();

private:
  std::vector<Handle<Image>> cards_;
  /// 0 once it is taken.
  int dayOnOffer_ = 0;
};

void AddDailyRewards(Run& run);

} // namespace zestova::sidegame
