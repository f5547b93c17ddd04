#pragma once

#include <filesystem>
#include <string>

namespace zestova {

/// The publisher's addresses and keys, each under its own name in config.json. All are empty by default: an empty
/// address fails at once as a network error does, and a button that would only open one is hidden.
struct Config {
  std::string directoryListUrl;
  std::string countryLookupUrl;
  std::string clockCheckUrl;
  std::string crossPromotionUrl;
  /// For a cross-promotion entry that names no picture or no page.
  std::string defaultAdPictureUrl;
  std::string defaultAdPageUrl;
  /// The app store's scheme and host, without a path.
  std::string storeHostUrl;
  std::string privacyPolicyUrl;
  std::string contactPageUrl;
  std::string moreGamesUrl;
  std::string socialPageUrl;

  std::string adSdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
};

/// Throws one line with the file's name, the line and the reason when it cannot be read.
Config ReadConfig(const std::filesystem::path& file);

} // namespace zestova
