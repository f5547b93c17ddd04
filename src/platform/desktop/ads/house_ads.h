#pragma once

#include "platform/ad_network.h"
#include "platform/desktop/ads/poster.h"

namespace zestova {

/// An ad network that shows the game's own posters (assets/house-ads.json) in turn. It earns nothing, and every
/// event fires as a real network's would.
class HouseAds final : public AdNetwork {
public:
  explicit HouseAds(Run& run) : run_(run) {}

  void Initialize(const std::string& sdkKey) override;
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format) const override { return units_[int(format)].loaded && !showing_; }
  void Show(AdFormat format, const std::string& placement) override;
  void CreateBanner(const std::string& unitId, Color background) override;
  void ShowBanner(bool shown) override;

private:
  struct Unit {
    std::string id;
    bool loaded = false;
  };
  using EventKind = Signal<const AdEvent&> AdSignals::*;
  void Send(AdFormat format, EventKind kind, const std::string& placement = {}, const std::string& error = {});
  const Poster& NextPoster();

  Run& run_;
  std::vector<Poster> posters_;
  std::size_t postersShown_ = 0;
  std::array<Unit, 3> units_;
  bool showing_ = false;
  bool bannerWanted_ = false;
  Color bannerColor_;
  Handle<Object> banner_;
};

} // namespace zestova
