/*
 * Keeps a list of pending notifications and shows each when either of two clocks says it is due.
 * The pump looks through the list at each step, and a thread begun by Schedule does so about once
 * a second. The mutex guards the list and the launcher, which both of them use.
 */
#include "platform/desktop/desktop_notifications.h"

#include "engine/core/log.h"
#include "engine/scene/run.h"
#include "platform/pump.h"

#include <condition_variable>
#include <system_error>

namespace zestova {

using std::chrono::steady_clock;

DesktopNotifications::DesktopNotifications(Run& run) : clock_(run.clock) {
  PlatformPump::Of(run).stepped.Connect(*this, [this] { ShowDue(clock_.Now()); });
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  const std::lock_guard lock(mutex_);
  pending_.push_back({notification, clock_.Now() + notification.delay, steady_clock::now() + notification.delay});
  if (watcher_.joinable()) return;
  try {
    // watcher_ is the last member, so it is stopped and joined before anything it uses is
    // destroyed.
    watcher_ = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
  } catch (const std::system_error& refusal) {
    // The game's own frames still show what falls due while it runs; the next notification tries again.
    LogError("Notifications are shown only while the game runs: no thread can be made ({})", refusal.what());
  }
}

void DesktopNotifications::Watch(const std::stop_token& stop) {
  // Guards nothing: the sleep just needs a lock, and holding mutex_ would block Schedule. A stop
  // request ends the sleep at once.
  std::mutex unshared;
  std::unique_lock lock(unshared);
  std::condition_variable_any sleeper;
  while (!sleeper.wait_for(lock, stop, std::chrono::seconds(1), [&] { return stop.stop_requested(); })) {
    ShowDue(std::nullopt);
  }
}

void DesktopNotifications::ShowDue(std::optional<DateTime> gameNow) {
  const std::lock_guard lock(mutex_);
  std::erase_if(pending_, [&](const Pending& pending) {
    // An empty gameNow compares as less than any time, so the thread goes by real time alone.
    if (gameNow < pending.dueByGameClock && steady_clock::now() < pending.dueInRealTime) return false;
    const std::string title = pending.notification.title.empty() ? "Zestova" : pending.notification.title;
    Log("Notification: {}: {}", title, pending.notification.message);
    launcher_.Launch(
        {"notify-send", "--app-name=Zestova", "--icon=applications-games", "--", title, pending.notification.message});
    return true;
  });
}

} // namespace zestova
