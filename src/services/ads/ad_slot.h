#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/ad_network.h"

namespace zestova {

/// One full-screen ad format of the ad service, which owns it. It keeps an ad loaded, retries failed loads with a
/// growing delay, and reports every step to analytics.
class AdSlot {
public:
  AdSlot(Component& owner, AdFormat format, std::string unitId);

  /// The ad was closed, whether or not it was watched to its end.
  Signal<> closed;
  Signal<> failedToShow;

  /// Once the network is initialised.
  void Initialize();
  /// False when no ad was ready.
  bool Show(std::string_view placement);

private:
  AdNetwork& Network() const;
  void Load();
  void OnLoadFailed(const AdEvent& event);
  void OnDisplayFailed(const AdEvent& event);
  void OnHidden();
  void ReportWatchOnce(std::string_view result);
  void Report(int step, std::string_view result) const;
  std::string_view LogName() const { return format_ == AdFormat::Rewarded ? "Rewarded ad" : "Interstitial"; }

  Component& owner_;
  AdFormat format_;
  std::string unitId_;
  std::string placement_;
  int retryAttempt_ = 0;
  RoutineId retry_ = RoutineId::None;
  bool initialized_ = false;
  bool watchSent_ = false;
};

} // namespace zestova
