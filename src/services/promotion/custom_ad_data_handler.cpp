#include "services/promotion/custom_ad_data_handler.h"

#include "data/lists/cache_file.h"
#include "engine/core/files.h"
#include "services/promotion/plist_reader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace zestova {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CustomAdInfo, adVersion, isFramed, adStoreLink, adSsLink)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdInfo, allowCustomAds, allAdsDic)

namespace {
constexpr std::string_view kListFile = "CustomAdData.cad";
/// As much as a list that is read: an ad is nine items, and the whole is three levels deep.
constexpr CacheLimits kListLimits{.bytes = PlistReader::kLongestDocument,
                                  .bounds = {.items = 16 * AdInfo::kMostAds, .depth = 8}};
/// The popup shows a picture at up to 1140 x 640 on a screen of 1334 x 750, so at 1641 x 922 pixels on a full-HD one.
constexpr int kLongestPictureSide = 2048;
/// As large as a download may be.
constexpr std::size_t kLargestPicture = 8 << 20;

/// The pictures' folder, unless a link or a file stands in its place.
bool IsOwnFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::symlink_status(folder, error).type() == std::filesystem::file_type::directory;
}

std::string WhyNotWritten(const std::filesystem::path& folder, std::error_code folderError, WriteFault fault) {
  if (folderError) return folderError.message();
  if (access(folder.c_str(), W_OK) != 0) return std::generic_category().message(errno);
  return std::string(Cause(fault));
}

} // namespace

void CustomAdDataHandler::SaveCustomAdsData(const AdInfo& data) const {
  if (WriteCacheFile(persistantPath_ / kListFile, data, kListLimits)) Log("Saved the info list");
}

std::optional<AdInfo> CustomAdDataHandler::LoadCustomAdsData() const {
  std::optional<AdInfo> data = ReadCacheFile<AdInfo>(persistantPath_ / kListFile, kListLimits);
  if (data && data->allAdsDic.size() > AdInfo::kMostAds) {
    LogError("{} is damaged: it has too many ads", kListFile);
    return std::nullopt;
  }
  if (data) Log("Loaded data from saved file");
  return data;
}

std::filesystem::path CustomAdDataHandler::ImagePath(int adNumber) const {
  return persistantPath_ / "CustomAds" / fmt::format("Ad{}.jpg", adNumber);
}

bool CustomAdDataHandler::SaveImage(int adNumber, std::string_view imageBytes) const {
  // Written through a link, the pictures would land outside the data folder; a file or a pipe holds none, and a folder
  // in place of a picture would keep it from being kept.
  const std::filesystem::path path = ImagePath(adNumber);
  std::error_code folderError;
  if (MakeRoomFor(path.parent_path(), std::filesystem::file_type::directory)) {
    MakeRoomFor(path, std::filesystem::file_type::regular);
    std::filesystem::create_directories(path.parent_path(), folderError);
  } else {
    folderError = std::make_error_code(std::errc::not_a_directory);
  }
  Written written = folderError ? Written{WriteFaultOf(folderError.value())} : ReplaceFile(path, imageBytes);
  const int refusal = errno;
  if (written.fault == WriteFault::NotWritable && !folderError && access(persistantPath_.c_str(), W_OK) == 0) {
    // A folder of pictures that the player may not write, in a data folder that they may: it is kept aside with the
    // pictures that it holds, and a new one made.
    LogError("{} cannot be written ({}), and is set aside", path.parent_path().string(), std::strerror(refusal));
    if (SetAside(path.parent_path())) {
      std::filesystem::create_directories(path.parent_path(), folderError);
      if (!folderError) written = ReplaceFile(path, imageBytes);
    }
  }
  if (!folderError && written) {
    Log("Saved Data to: {}", path.string());
    return true;
  }
  Log("Failed To Save Data to: {}", path.string());
  Log("Error: {}", WhyNotWritten(path.parent_path(), folderError, written.fault));
  return false;
}

std::optional<std::string> CustomAdDataHandler::LoadImage(int adNumber) const {
  if (!IsOwnFolder(ImagePath(adNumber).parent_path())) {
    std::error_code error;
    Log("{}", std::filesystem::exists(std::filesystem::symlink_status(ImagePath(adNumber).parent_path(), error))
                  ? "The pictures' folder is not a folder of the game's own"
                  : "Directory does not exist");
    return std::nullopt;
  }
  FileBytes read = ReadRegularFile(ImagePath(adNumber), kLargestPicture);
  if (!read.bytes) Log("{} is fetched again: {}", ImagePath(adNumber).string(), WhyUnread(read, kLargestPicture));
  return std::move(read.bytes);
}

std::optional<Pixels> CustomAdDataHandler::TextureToSprite(std::string_view bytes) {
  return DecodePicture(bytes, kLongestPictureSide);
}

} // namespace zestova
