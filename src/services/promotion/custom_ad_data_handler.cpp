#include "services/promotion/custom_ad_data_handler.h"

#include "data/lists/cache_file.h"

namespace zestova {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CustomAdInfo, adVersion, isFramed, adStoreLink, adSsLink)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdInfo, allowCustomAds, allAdsDic)

namespace {
constexpr std::string_view kListFile = "CustomAdData.cad";
constexpr int kLongestPictureSide = 4096;
} // namespace

void CustomAdDataHandler::SaveCustomAdsData(const AdInfo& data) const {
  if (WriteCacheFile(persistantPath_ / kListFile, data)) Log("Saved the info list");
}

std::optional<AdInfo> CustomAdDataHandler::LoadCustomAdsData() const {
  std::optional<AdInfo> data = ReadCacheFile<AdInfo>(persistantPath_ / kListFile);
  if (data) Log("Loaded data from saved file");
  return data;
}

std::filesystem::path CustomAdDataHandler::ImagePath(int adNumber) const {
  return persistantPath_ / "CustomAds" / fmt::format("Ad{}.jpg", adNumber);
}

bool CustomAdDataHandler::SaveImage(int adNumber, std::string_view imageBytes) const {
  const bool saved = ReplaceFile(ImagePath(adNumber), imageBytes);
  Log("{} Data to: {}", saved ? "Saved" : "Failed To Save", ImagePath(adNumber).string());
  return saved;
}

std::optional<Pixels> CustomAdDataHandler::LoadImage(int adNumber) const {
  if (std::error_code error; !std::filesystem::is_directory(ImagePath(adNumber).parent_path(), error)) {
    Log("Directory does not exist");
    return std::nullopt;
  }
  const std::optional<std::string> bytes = ReadFile(ImagePath(adNumber));
  std::optional<Pixels> picture = bytes ? TextureToSprite(*bytes) : std::nullopt;
  Log("{}", picture ? "An image is loaded" : "File does not exist");
  return picture;
}

std::optional<Pixels> CustomAdDataHandler::TextureToSprite(std::string_view bytes) {
  return DecodePicture(bytes, kLongestPictureSide);
}

} // namespace zestova
