#pragma once

#include "data/game_data.h"
#include "data/lists/restaurant_record.h"

#include <filesystem>

namespace zestova {

/// A restaurant's list as start-up fetched it. The text is empty when nothing was downloaded.
struct DownloadedList {
  std::string text;
  std::string version;
};
using DownloadedLists = std::array<DownloadedList, kRestaurantCount>;

/// A list that came, to be kept in its cache file. Writing it waits for the disk, so whoever settles the lists one by
/// one writes it aside, and then tells Kept: the saved version vouches for the file.
struct ListToKeep {
  std::filesystem::path folder;
  int restaurant = 0;
  PlistRawBinaryVar record;

  /// On any thread.
  bool Write() const;
};

/// Holds every restaurant's data list, taken from the download, else the cache, else the built-in copy.
/// Reached by `Shared<PlistDataBinary>()`.
class PlistDataBinary {
public:
  explicit PlistDataBinary(Run& run) : run_(run) {}

  /// Start-up has settled every list. The loading overlay waits for it.
  bool isDataSet = false;

  /// Settles every list at once, and keeps those that came.
  void SetDataDictionary(const DownloadedLists& dfdata);
  /// Settles one restaurant's list, once its download has ended, and gives back a list that came to be kept. Whoever
  /// settles them one by one sets isDataSet.
  std::optional<ListToKeep> SetData(int restaurant, const DownloadedList& list);
  /// The restaurant's cache file holds the list of this version, so that the next start may read it.
  void Kept(int restaurant, const std::string& version);
  /// Empty for a restaurant outside the campaign. A screen opened before start-up has ended gets the saved list.
  const PlistRawBinaryVar& RecordOf(int restaurant);

private:
  std::optional<PlistRawBinaryVar> AcceptDownload(int restaurant, const DownloadedList& list) const;
  PlistRawBinaryVar LoadSavedData(int restaurant);
  PlistRawBinaryVar LoadDefaultData(int restaurant);

  Run& run_;
  std::array<std::optional<PlistRawBinaryVar>, kRestaurantCount> pldvar_;
};

} // namespace zestova
