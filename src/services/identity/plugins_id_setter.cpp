#include "services/identity/plugins_id_setter.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "platform/platform.h"
#include "services/clock/dates.h"

#include <algorithm>

namespace zestova {

void PluginsIdSetter::OnCreated() {
  const Config& config = Shared<Platform>().config;
  if (!config.storeHostUrl.empty()) {
    packageURL = fmt::format("{}/store/apps/details?id={}", config.storeHostUrl, kApplicationId);
  }
  privacyLink = config.privacyPolicyUrl;
  Prefs().SetString(SharedPreferences::GameTitle, "Zestova");
  Prefs().SetString(SharedPreferences::packageURL, packageURL);
}

void PluginsIdSetter::RecordExit() {
  // The offer's seconds count from the saved moment, so the two move together. Else an ended offer would come back.
  if (const float left = Prefs().GetFloat(SharedPreferences::SOcountdown); left != 0) {
    const DateTime now = Game().clock.Now();
    const float passed = SecondsSince(Prefs(), SharedPreferences::ExitTimeCountDown, now);
    Prefs().SetFloat(SharedPreferences::SOcountdown, std::max(left - passed, 0.f));
    SetDate(Prefs(), SharedPreferences::ExitTimeCountDown, now);
  }
  Prefs().SetFlag("FBPoupatStart", false);
}

} // namespace zestova
