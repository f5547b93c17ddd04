/*
 * Settles which data list each restaurant uses and remembers it in pldvar_. SetData tries the
 * download and falls back on LoadSavedData, which reads the cache file or, failing that, the
 * built-in list. A list that came is handed back as a ListToKeep: Write has to succeed before Kept
 * stores its version, because the stored version decides whether the cache is read at all.
 * RecordOf loads a list on demand when none has been settled yet.
 */
#include "data/lists/plist_data_binary.h"

#include "data/campaign/progression.h"
#include "data/lists/plist_binary_handler.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/core/files.h"
#include "platform/platform.h"

namespace zestova {
namespace {

PlistBinaryHandler Cache(Run& run) {
  return PlistBinaryHandler(run.Shared<Platform>().dataFolder);
}

std::string CacheName(int restaurant) {
  return fmt::format("{}GDF", restaurant);
}

// Nothing comes back both when the text cannot be parsed and when its entries do not make up a
// record for this restaurant.
std::optional<PlistRawBinaryVar> ReadRecord(std::string_view text, int restaurant) {
  const std::optional<PropertyList> list = ManipulateXMLString(text);
  return list ? SetDataFromDictionary(*list, restaurant) : std::nullopt;
}

} // namespace

// Uses only the values held in this object, not the run or the records in use, which is what lets
// it work on another thread.
bool ListToKeep::Write() const {
  return PlistBinaryHandler(folder).SavePlistBinary(record, CacheName(restaurant));
}

void PlistDataBinary::SetDataDictionary(const DownloadedLists& dfdata) {
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    const std::optional<ListToKeep> came = SetData(restaurant, dfdata[restaurant]);
    // If the write fails, the stored version stays as it was, and the new list still serves this
    // run.
    if (came && came->Write()) Kept(restaurant, came->record.version);
  }
  isDataSet = true;
}

// Gives back nothing when it fell back on a saved or built-in list, since there is then nothing
// new to write. Otherwise the result holds its own copy of the record.
std::optional<ListToKeep> PlistDataBinary::SetData(int restaurant, const DownloadedList& list) {
  pldvar_[restaurant] = AcceptDownload(restaurant, list);
  if (!pldvar_[restaurant]) {
    pldvar_[restaurant] = LoadSavedData(restaurant);
    return std::nullopt;
  }
  return ListToKeep{run_.Shared<Platform>().dataFolder, restaurant, *pldvar_[restaurant]};
}

void PlistDataBinary::Kept(int restaurant, const std::string& version) {
  // The saved version vouches for the cache file: without the file, the next start must fetch the list again.
  run_.Prefs().SetString(SharedPreferences::PlistVersion[restaurant], version);
}

// The play order is checked before pldvar_ is indexed, so a restaurant outside the campaign gets
// the shared empty record. A later SetData for the same restaurant replaces the record behind the
// reference, so do not hold on to it across that call.
const PlistRawBinaryVar& PlistDataBinary::RecordOf(int restaurant) {
  static const PlistRawBinaryVar kNoList;
  if (PositionInPlayOrder(restaurant) < 0) return kNoList;
  if (!pldvar_[restaurant]) pldvar_[restaurant] = LoadSavedData(restaurant);
  return *pldvar_[restaurant];
}

std::optional<PlistRawBinaryVar> PlistDataBinary::AcceptDownload(int restaurant, const DownloadedList& list) const {
  if (list.text.empty()) {
    Log("data is not been loaded from plist because either its not downloaded or the downloaded plist is null ");
    return std::nullopt;
  }
  std::optional<PlistRawBinaryVar> record = ReadRecord(list.text, restaurant);
  if (!record) {
    Log("data is not loaded for data dictionary : {}", restaurant);
    return std::nullopt;
  }
  // The version comes with the download, not from the list's text; Kept stores it later.
  record->version = list.version;
  return record;
}

// The cache file is opened only if the stored version differs from the built-in one. A file that
// can be read but lacks data for this restaurant is refused like a missing one.
PlistRawBinaryVar PlistDataBinary::LoadSavedData(int restaurant) {
  if (run_.Prefs().GetString(SharedPreferences::PlistVersion[restaurant], kBuiltInListVersion) == kBuiltInListVersion) {
    Log("version is 0.0 so loading default data");
    return LoadDefaultData(restaurant);
  }
  const std::optional<PlistRawBinaryVar> cached = Cache(run_).LoadPlistBinary(CacheName(restaurant));
  if (!cached || !cached->IsCompleteFor(restaurant)) {
    Log("no data is saved here so loading default data");
    return LoadDefaultData(restaurant);
  }
  Log("saved data is loading");
  return *cached;
}

// Sets the stored version back as well, so that a refused cache file no longer counts as the
// current list.
PlistRawBinaryVar PlistDataBinary::LoadDefaultData(int restaurant) {
  run_.Prefs().SetString(SharedPreferences::PlistVersion[restaurant], kBuiltInListVersion);
  const std::string file = fmt::format("PlistBackupFiles/restaurant-{}.plist", restaurant);
  const std::optional<PlistRawBinaryVar> record = ReadRecord(ReadAsset(file), restaurant);
  if (!record) run_.faults.Report(file + " is incomplete");
  // An unusable built-in list is reported and replaced by an empty record, so callers always get a
  // record and RecordOf can dereference the entry.
  return record.value_or(PlistRawBinaryVar());
}

} // namespace zestova
