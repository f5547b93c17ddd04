#pragma once

#include <filesystem>
#include <optional>

#include "engine/draw/pixels.h"
#include "services/promotion/ad_info.h"

namespace zestova {

/// The cache files of the cross-promotion: the last list and each ad's picture. A write leaves the old file or the
/// new, never a part, and a damaged file counts as missing.
class CustomAdDataHandler {
public:
  explicit CustomAdDataHandler(std::filesystem::path folder) : persistantPath_(std::move(folder)) {}

  void SaveCustomAdsData(const AdInfo& data) const;
  std::optional<AdInfo> LoadCustomAdsData() const;
  bool SaveImage(int adNumber, std::string_view imageBytes) const;
  /// The bytes of the ad's picture as they were saved, still to be decoded.
  std::optional<std::string> LoadImage(int adNumber) const;

  /// Nothing for bytes that are no picture, or a picture larger than the popup can use. It takes a while for a large
  /// picture, so it runs aside; it logs nothing.
  static std::optional<Pixels> TextureToSprite(std::string_view bytes);

private:
  std::filesystem::path ImagePath(int adNumber) const;

  std::filesystem::path persistantPath_;
};

} // namespace zestova
