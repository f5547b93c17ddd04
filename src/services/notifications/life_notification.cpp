/*
 * Schedules a reminder about lives when the application is paused, with a delay that grows with
 * the number missing. It takes the count from InitScript and does nothing on resume.
 */
#include "services/notifications/life_notification.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "platform/platform.h"
#include "services/lives/init_script.h"
#include "services/notifications/my_local_notifications.h"

namespace zestova {

namespace {
// One missing life gives a delay of 8 minutes, and all five give 40.
constexpr std::chrono::minutes kDelayPerMissingLife{8};
constexpr const char* kMessage = "😊 You have just restored a life! Come back so you can use it!\n"
                                 "💖 Let’s not waste it. Play and serve your hungry customers 🌮.";
} // namespace

void LifeNotification::OnApplicationPause(bool paused) {
  if (!paused) return;
  Instance<MyLocalNotifications>()->CancleOldNotifications();
  // GetLife returns 0 to 5, so this is never negative and the delay cannot be either.
  const int missing = InitScript::kCapOfLife - Instance<InitScript>()->GetLife();
  if (missing == 0) return;
  Shared<Platform>().notifications->Schedule({.delay = kDelayPerMissingLife * missing,
                                              .title = Prefs().GetString(SharedPreferences::GameTitle),
                                              .message = kMessage,
                                              .smallIconColor = {0.1f, 0, 0, 0.01f}});
}

} // namespace zestova
