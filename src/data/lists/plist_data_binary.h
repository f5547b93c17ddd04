#pragma once

#include "data/game_data.h"
#include "data/lists/restaurant_record.h"

namespace zestova {

/// A restaurant's list as start-up fetched it. The text is empty when nothing was downloaded.
struct DownloadedList {
  std::string text;
  std::string version;
};
using DownloadedLists = std::array<DownloadedList, kRestaurantCount>;

/// Holds every restaurant's data list, taken from the download, else the cache, else the built-in copy.
/// Reached by `Shared<PlistDataBinary>()`.
class PlistDataBinary {
public:
  explicit PlistDataBinary(Run& run) : run_(run) {}

  /// Start-up has settled every list. The loading overlay waits for it.
  bool isDataSet = false;

  /// Settles every list at once.
  void SetDataDictionary(const DownloadedLists& dfdata);
  /// Settles one restaurant's list, once its download has ended. Whoever settles them one by one sets isDataSet.
  void SetData(int restaurant, const DownloadedList& list);
  /// Empty for a restaurant outside the campaign. A screen opened before start-up has ended gets the saved list.
  const PlistRawBinaryVar& RecordOf(int restaurant);

private:
  std::optional<PlistRawBinaryVar> AcceptDownload(int restaurant, const DownloadedList& list);
  PlistRawBinaryVar LoadSavedData(int restaurant);
  PlistRawBinaryVar LoadDefaultData(int restaurant);

  Run& run_;
  std::array<std::optional<PlistRawBinaryVar>, kRestaurantCount> pldvar_;
};

} // namespace zestova
