#include "services/promotion/custom_ad_data_handler.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace zestova {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CustomAdInfo, adVersion, isFramed, adStoreLink, adSsLink)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdInfo, allowCustomAds, allAdsDic)

namespace {
constexpr std::string_view kListFile = "CustomAdData.cad";
constexpr int kLongestPictureSide = 4096;
} // namespace

void CustomAdDataHandler::SaveCustomAdsData(const AdInfo& data) const {
  const std::string text = nlohmann::json(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (ReplaceFile(persistantPath_ / kListFile, text)) Log("Saved the info list");
}

std::optional<AdInfo> CustomAdDataHandler::LoadCustomAdsData() const {
  const std::filesystem::path file = persistantPath_ / kListFile;
  try {
    AdInfo data = nlohmann::json::parse(ReadFile(file).value_or("")).get<AdInfo>();
    Log("Loaded data from saved file");
    return data;
  } catch (const nlohmann::json::exception&) {
    Log("File not found Here: {}", file.string());
    return std::nullopt;
  }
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
  const std::optional<std::string> bytes = ReadFile(ImagePath(adNumber));
  std::optional<Pixels> picture = bytes ? TextureToSprite(*bytes) : std::nullopt;
  Log("{}", picture ? "An image is loaded" : "File does not exist");
  return picture;
}

std::optional<Pixels> CustomAdDataHandler::TextureToSprite(std::string_view bytes) {
  return DecodePicture(bytes, kLongestPictureSide);
}

} // namespace zestova
