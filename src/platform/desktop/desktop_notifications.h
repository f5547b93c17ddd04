#pragma once

#include "engine/core/handle.h"
#include "engine/core/wall_clock.h"
#include "platform/desktop/launcher.h"
#include "platform/device.h"

#include <mutex>
#include <thread>

namespace zestova {

class Run;

/// Shows each notification on the desktop, and in the log, when it is due while the game runs. The loop sleeps in a
/// minimised window, which is just when they fall due, so a thread watches the real time as well.
class DesktopNotifications final : public Notifications, public Referable {
public:
  explicit DesktopNotifications(Run& run);

  void Schedule(const LocalNotification& notification) override;

private:
  struct Pending {
    LocalNotification notification;
    DateTime dueByGameClock;
    std::chrono::steady_clock::time_point dueInRealTime;
  };
  void Watch(const std::stop_token& stop);
  /// The thread has no game clock to give.
  void ShowDue(std::optional<DateTime> gameNow);

  const WallClock& clock_;
  std::mutex mutex_;
  std::vector<Pending> pending_;
  Launcher launcher_;
  std::jthread watcher_;
};

} // namespace zestova
