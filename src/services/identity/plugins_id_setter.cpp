#include "services/identity/plugins_id_setter.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "platform/platform.h"
#include "services/clock/dates.h"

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
  if (Prefs().GetFloat(SharedPreferences::SOcountdown) != 0) {
    SetDate(Prefs(), SharedPreferences::ExitTimeCountDown, Game().clock.Now());
  }
  Prefs().SetFlag("FBPoupatStart", false);
}

} // namespace zestova
