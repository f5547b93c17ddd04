#pragma once

#include "engine/core/color.h"
#include "engine/core/signal.h"

#include <array>
#include <string>

namespace zestova {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct AdEvent {
  std::string unitId;
  std::string network;
  std::string placement;
  /// US dollars.
  double revenue = 0;
  std::string revenuePrecision;
  /// The name of the error, in the two failure events.
  std::string error;
};

struct AdSignals {
  Signal<const AdEvent&> loaded, loadFailed, displayed, displayFailed, clicked, hidden, rewardReceived, revenuePaid;
};

/// Where advertisements come from. Connect first, then initialise; every event comes in a later frame.
/// A full-screen ad is loaded, shown once, and loaded again.
class AdNetwork {
public:
  virtual ~AdNetwork() = default;

  Signal<> initialized;
  AdSignals& Events(AdFormat format) { return events_[int(format)]; }

  virtual void Initialize(const std::string& sdkKey) = 0;
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format, const std::string& placement) = 0;

  /// At the bottom centre, at most 60 canvas units high, and hidden until asked for.
  virtual void CreateBanner(const std::string& unitId, Color background) = 0;
  virtual void ShowBanner(bool shown) = 0;

private:
  std::array<AdSignals, 3> events_;
};

} // namespace zestova
