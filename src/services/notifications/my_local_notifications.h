#pragma once

#include <string_view>

#include "engine/core/wall_clock.h"
#include "engine/scene/component.h"

namespace zestova {

/// The run-long service for reminders other than the one about lives. None is switched on at present: the hooks
/// do nothing, and only a developer screen calls the two reminders.
class MyLocalNotifications : public Component {
public:
  static constexpr std::string_view kChalNotifId = "ChalNotif_Id";

  /// A daily reward was claimed.
  void SetNotif() {}
  /// A challenge day has begun that ends at `when`.
  void SetIOSNotifForID(std::string_view /*id*/, std::string_view /*text*/, DateTime /*when*/) {}
  /// For systems that take reminders by id and date.
  void RegisterIOSNotif(std::string_view /*id*/, std::string_view /*text*/, DateTime /*when*/, bool /*repeat*/) {}
  /// The player is leaving.
  void CancleOldNotifications() {}

  void SetDailyLocalNotif();
  void SetDailyRewardNotif();
};

} // namespace zestova
