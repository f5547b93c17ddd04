#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/pixels.h"
#include "engine/scene/component.h"
#include "services/promotion/ad_info.h"

namespace zestova {

class CustomAdDataHandler;

/// The run-long service that fetches the list of advertised games and prepares the current one's picture.
class CustomeAdDownloader : public Component {
public:
  /// The prepared picture's name among the sprites.
  static constexpr std::string_view kPicture = "promotion/current";

  bool IsCustomAdReady() const { return isPictureReady_; }
  const CustomAdInfo& CurrentAd() const { return myCurrentAdInfo_; }
  /// Prepares the ad that is next in turn, as soon as there is a list.
  void StartRequest();

  void OnCreated() override;

private:
  Routine DownloadLists();
  /// Nothing, with the reason in the log, unless the list can be read.
  std::optional<AdInfo> ReadList(std::string_view xml) const;
  void LoadSavedData(std::string_view downloadError);
  Routine RequestCustomeAd();
  /// Leaves the picture, or nothing, in `decoded_`.
  Routine Decode(std::string bytes);
  CustomAdDataHandler Cache() const;

  /// Nothing until there is a list to work from.
  std::optional<AdInfo> myCustomAdInfo_;
  CustomAdInfo myCurrentAdInfo_;
  std::optional<Pixels> decoded_;
  bool isPictureReady_ = false;
  RoutineId request_ = RoutineId::None;
};

} // namespace zestova
