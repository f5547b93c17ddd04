/*
 * Makes the desktop's services and puts them into Platform's slots. All but the browser and the
 * reachability are given the run, and the store and the analytics also get a file in the data
 * folder. The two that need no run are small enough to be defined here.
 */
#include "platform/desktop/desktop.h"

#include "engine/core/log.h"
#include "platform/desktop/ads/house_ads.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/local_game_services.h"
#include "platform/desktop/picture_sheet.h"
#include "platform/desktop/store/test_store.h"
#include "platform/platform.h"

namespace zestova {
namespace {

class DesktopBrowser final : public Browser {
public:
  bool Open(const std::string& url) override {
    // The check comes first, so an address that fails it never reaches xdg-open. True means that
    // the program was started, not that a page has opened.
    const bool opened = IsWebAddress(url) && launcher_.Launch({"xdg-open", url});
    if (!opened) LogError("Cannot open the address '{}'", url);
    return opened;
  }

private:
  Launcher launcher_;
};

/// The desktop's store and ads are on this machine, and a download finds out for itself whether it gets through.
class AlwaysOnline final : public Reachability {
public:
  bool IsOnline() const override { return true; }
};

} // namespace

void InstallDesktopServices(Run& run, Platform& platform) {
  // The folder must be set before this call, since both file paths are made from it here.
  const std::filesystem::path& folder = platform.dataFolder;
  platform.http = std::make_unique<CurlHttp>(run);
  platform.purchases = std::make_unique<TestStore>(run, folder / "purchases.json");
  platform.ads = std::make_unique<HouseAds>(run);
  platform.analytics = std::make_unique<AnalyticsFile>(run, folder / "analytics.jsonl");
  platform.notifications = std::make_unique<DesktopNotifications>(run);
  platform.shareSheet = std::make_unique<PictureSheet>(run);
  platform.gameServices = std::make_unique<LocalGameServices>(run);
  platform.browser = std::make_unique<DesktopBrowser>();
  platform.reachability = std::make_unique<AlwaysOnline>();
}

} // namespace zestova
