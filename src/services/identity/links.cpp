/*
 * Opens web addresses in the browser and silently ignores others. HasStorePage and OpenStorePage
 * read the same saved address, so a button shown by the first will work with the second.
 */
#include "services/identity/links.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "platform/platform.h"

namespace zestova {

bool CanOpenLink(std::string_view address) {
  return IsWebAddress(address);
}

void OpenLink(Run& run, std::string_view address) {
  if (CanOpenLink(address)) run.Shared<Platform>().browser->Open(std::string(address));
}

bool HasStorePage(Run& run) {
  return CanOpenLink(run.Prefs().GetString(SharedPreferences::packageURL));
}

void OpenStorePage(Run& run) {
  OpenLink(run, run.Prefs().GetString(SharedPreferences::packageURL));
}

} // namespace zestova
