/*
 * Plays the part of an ad network with posters kept on this machine. Requests change a small
 * record for each format, and Send reports the outcome through the platform pump, so listeners
 * hear of it after the call that caused it. A full-screen ad uses up its load when shown, and
 * showing_ holds back another until the first is closed.
 */
#include "platform/desktop/ads/house_ads.h"

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "platform/desktop/ads/full_screen_ad.h"
#include "platform/pump.h"

namespace zestova {

void HouseAds::Initialize(const std::string&) {
  PlatformPump::Of(run_).Later([this] { initialized.Emit(); });
}

void HouseAds::Load(AdFormat format, const std::string& unitId) {
  units_[int(format)] = {unitId, true};
  Send(format, &AdSignals::loaded);
}

void HouseAds::Show(AdFormat format, const std::string& placement) {
  if (!IsReady(format))
    return Send(format, &AdSignals::displayFailed, placement, showing_ ? "AlreadyShowing" : "NotReady");
  // One load is good for one showing: IsReady stays false after the ad closes, until Load is
  // called again.
  units_[int(format)].loaded = false;
  showing_ = true;

  FullScreenAd& ad = BuildFullScreenAd(run_, NextPoster(), format == AdFormat::Rewarded);
  ad.clicked.Connect(ad, [=, this] { Send(format, &AdSignals::clicked, placement); });
  ad.watched.Connect(ad, [=, this] { Send(format, &AdSignals::rewardReceived, placement); });
  ad.closed.Connect(ad, [=, this] {
    showing_ = false;
    Send(format, &AdSignals::hidden, placement);
  });
  Send(format, &AdSignals::displayed, placement);
  Send(format, &AdSignals::revenuePaid, placement);
}

void HouseAds::CreateBanner(const std::string& unitId, Color background) {
  bannerColor_ = background;
  Load(AdFormat::Banner, unitId);
  ShowBanner(bannerWanted_);
}

void HouseAds::ShowBanner(bool shown) {
  bannerWanted_ = shown;
  if (!shown && banner_) banner_->Destroy();
  // CreateBanner comes here too, so a wish made before the load is met then.
  if (!shown || banner_ || !units_[int(AdFormat::Banner)].loaded) return;

  Button& banner = BuildBanner(run_, NextPoster(), bannerColor_);
  banner.clicked.Connect(banner, [this] { Send(AdFormat::Banner, &AdSignals::clicked); });
  banner_ = banner.Self();
  Send(AdFormat::Banner, &AdSignals::revenuePaid);
}

void HouseAds::Send(AdFormat format, EventKind kind, const std::string& placement, const std::string& error) {
  // The event is built now and copied, so it keeps this moment's unit id.
  const AdEvent event{units_[int(format)].id, "House", placement, 0, "exact", error};
  PlatformPump::Of(run_).Later([=, this] { (Events(format).*kind).Emit(event); });
}

const Poster& HouseAds::NextPoster() {
  if (posters_.empty()) posters_ = ReadPosters();
  // With 3 posters the fourth call takes 3 % 3 = 0, the first again.
  return posters_[postersShown_++ % posters_.size()];
}

} // namespace zestova
