/*
 * Keeps an ad of one format on hand for its owner and reports what becomes of it. Initialize
 * connects the network's events and starts the first load. After that the events drive the slot:
 * an ad that was hidden or failed to display is followed by the next load, and a failed load by a
 * delayed retry.
 */
#include "services/ads/ad_slot.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "platform/platform.h"
#include "services/analytics/track_analytics.h"

namespace zestova {

namespace {
// Caps the retry delay at 1 << 6, which is 64.
constexpr int kMostRetryDoublings = 6;
}

AdSlot::AdSlot(Component& owner, AdFormat format, std::string unitId)
    : owner_(owner), format_(format), unitId_(std::move(unitId)) {}

void AdSlot::Initialize() {
  // A second call would connect every handler twice, and so report each event twice.
  if (std::exchange(initialized_, true)) return;
  AdSignals& events = Network().Events(format_);
  events.loaded.Connect(owner_, [this](const AdEvent&) { retryAttempt_ = 0; });
  events.loadFailed.Connect(owner_, [this](const AdEvent& event) { OnLoadFailed(event); });
  events.displayed.Connect(owner_, [this](const AdEvent&) { Report(TrackAnalytics::kAdStarted, "started"); });
  events.displayFailed.Connect(owner_, [this](const AdEvent& event) { OnDisplayFailed(event); });
  events.clicked.Connect(owner_, [this](const AdEvent&) { ReportWatchOnce("clicked"); });
  events.hidden.Connect(owner_, [this](const AdEvent&) { OnHidden(); });
  events.rewardReceived.Connect(owner_, [](const AdEvent&) { Log("Rewarded ad received reward"); });
  events.revenuePaid.Connect(
      owner_, [this](const AdEvent& paid) { owner_.Shared<Platform>().analytics->ReportAdRevenue(format_, paid); });
  Load();
}

bool AdSlot::Show(std::string_view placement) {
  // Both are set before the ad is shown, because the reports of its events read them.
  watchSent_ = false;
  placement_ = placement;
  const bool ready = Network().IsReady(format_);
  Report(TrackAnalytics::kAdAvailable, ready ? "success" : "not_available");
  if (ready) {
    Network().Show(format_, placement_);
  } else if (initialized_) {
    Load();
  }
  return ready;
}

AdNetwork& AdSlot::Network() const {
  return *owner_.Shared<Platform>().ads;
}

void AdSlot::Load() {
  Network().Load(format_, unitId_);
}

void AdSlot::OnLoadFailed(const AdEvent& event) {
  Log("{} failed to load with error code: {}", LogName(), event.error);
  // The delays run 2, 4, 8 and so on up to 64, until a successful load resets the count.
  retryAttempt_ = std::min(retryAttempt_ + 1, kMostRetryDoublings);
  // Show can start a load while a retry is waiting; if that fails too, the new timer replaces the
  // old one.
  owner_.Stop(retry_);
  retry_ = owner_.After(float(1 << retryAttempt_), [this] { Load(); });
}

void AdSlot::OnDisplayFailed(const AdEvent& event) {
  Report(TrackAnalytics::kAdStarted, "failed");
  Log("{} failed to display with error code: {}", LogName(), event.error);
  failedToShow.Emit();
  Load();
}

void AdSlot::OnHidden() {
  ReportWatchOnce("watched");
  closed.Emit();
  Load();
}

// One result for each showing, and the first wins: an ad that is clicked and then hidden counts as
// "clicked", not as "watched" too.
void AdSlot::ReportWatchOnce(std::string_view result) {
  if (!std::exchange(watchSent_, true)) Report(TrackAnalytics::kAdWatched, result);
}

void AdSlot::Report(int step, std::string_view result) const {
  const std::string_view adType = format_ == AdFormat::Rewarded ? "rewarded" : "interstitial";
  owner_.Instance<TrackAnalytics>()->TellvoAnalyticsAdsInfo(step, adType, placement_, result);
}

} // namespace zestova
