/*
 * Drives the launch as one coroutine that awaits its steps in turn and passes results on through
 * members: orvDictionary_ supplies the addresses, infoDictionary_ the versions, and dfData_ the
 * texts to hand over. A missing dictionary skips the steps that need it but does not end the
 * routine. The save is updated before the restaurant downloads begin, and isDataSet is set last,
 * once each restaurant has been offered to PlistDataBinary.
 */
#include "data/remote/plist_orv_controler.h"

#include "data/remote/country_reply.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/core/aside.h"
#include "engine/draw/view.h"
#include "platform/platform.h"

#include <algorithm>

namespace zestova {
namespace {

// Numbers in the directory list. The restaurants follow each other by id.
constexpr int kInfoListNumber = 55, kFirstRestaurantListNumber = 57, kFallbackNumber = -1;
constexpr int kShortListTimeout = 5, kRestaurantListTimeout = 10, kNoTimeout = 0;

/// Unlike any version that is ever saved, so that the first launch fetches every list.
constexpr std::string_view kNeverFetched = "v0.0";
// This code is in the default blocked list "IN+PK", so under that list a failed lookup blocks ads,
// except when testing.
constexpr const char* kCountryWhenUnknown = "PK";

} // namespace

void PlistORVControler::OnCreated() {
  Game().View().neverSleep = true;
}

Routine PlistORVControler::LoadConfiguration() {
  co_await GetOrvUrlData();
  if (orvDictionary_) co_await GetInfoPlistData();

  const Config& config = Shared<Platform>().config;
  const std::optional<InfoList> fetched = infoDictionary_ ? InfoList::Read(*infoDictionary_, config) : std::nullopt;
  // A list with a bad counter is treated as no list: the whole set comes from Failed, never a mix
  // of the two.
  const InfoList info = fetched.value_or(InfoList::Failed(config));
  info.SetPrefValues(Prefs());
  Start(GetCountryCode(info));

  if (fetched) co_await DownloadGameDataPlists();
  // A list that came is read in a frame of its own, and written to its cache file aside, since that waits for the disk.
  PlistDataBinary& lists = Shared<PlistDataBinary>();
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    const bool came = !dfData_[restaurant].text.empty();
    // Also called for a restaurant that had no download, with an empty text.
    std::optional<ListToKeep> taken = lists.SetData(restaurant, std::exchange(dfData_[restaurant], {}));
    if (!taken) {
      if (came) co_await NextFrame();
      continue;
    }
    // Copied before the move below, since Kept needs the version after the list has left taken.
    const std::string version = taken->record.version;
    Aside<bool> writing([list = std::move(*taken)] { return list.Write(); });
    co_await Until([&] { return writing.IsDone(); });
    if (writing.Take()) lists.Kept(restaurant, version);
  }
  lists.isDataSet = true;
}

Routine PlistORVControler::GetOrvUrlData() {
  Platform& platform = Shared<Platform>();
  const Download reply = platform.http->Get(platform.config.directoryListUrl, kShortListTimeout, kLongestFlatList);
  if (!reply->done) co_await Until([&] { return reply->done; });
  if (reply->Ok()) orvDictionary_ = ManipulateXMLString(reply->body);
  if (!orvDictionary_) Log("{} failed to Getting orv url", reply->error);
}

Routine PlistORVControler::GetInfoPlistData() {
  const Download reply = FetchNumbered(kInfoListNumber, kShortListTimeout);
  co_await Until([&] { return reply->done; });
  if (reply->Ok()) {
    Log("Final PLIST IS: \t{}", reply->body);
    infoDictionary_ = ManipulateXMLString(reply->body);
  }
  if (!infoDictionary_) Log("--->> download Fail. <<---");
}

Routine PlistORVControler::DownloadGameDataPlists() {
  std::array<Download, kRestaurantCount> replies;
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    dfData_[restaurant].version = CurrentListVersion(*infoDictionary_, restaurant, Prefs());
    // With v1.2 saved and no entry in the info list, both sides are v1.2 and nothing is fetched;
    // an entry of v1.3 differs and is fetched. Only equality counts, so a lower version is fetched
    // too.
    if (dfData_[restaurant].version == Prefs().GetString(SharedPreferences::PlistVersion[restaurant], kNeverFetched)) {
      Log("File not download because versionis old.");
    } else {
      replies[restaurant] = FetchNumbered(kFirstRestaurantListNumber + restaurant, kRestaurantListTimeout);
    }
  }

  // A null reply marks a restaurant that needed no download, so it has to pass as finished before
  // done is read.
  co_await Until(
      [&] { return std::ranges::all_of(replies, [](const Download& reply) { return !reply || reply->done; }); });

  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    const Download& reply = replies[restaurant];
    if (reply && reply->Ok()) {
      dfData_[restaurant].text = reply->body;
      Log("{}- Final PLIST IS: \t{}", restaurant, reply->body);
    } else if (reply) {
      Log("--->> download Fail. <<---");
    }
  }
}

// The directory must have arrived, which LoadConfiguration checks before it runs the callers.
// Restaurant 3 asks for number 60, then for -1, and with neither an empty address goes to Get.
Download PlistORVControler::FetchNumbered(int number, int timeoutSeconds) const {
  auto entry = orvDictionary_->find(std::to_string(number));
  if (entry == orvDictionary_->end()) entry = orvDictionary_->find(std::to_string(kFallbackNumber));
  return Shared<Platform>().http->Get(entry == orvDictionary_->end() ? "" : entry->second, timeoutSeconds,
                                      kLongestFlatList);
}

// Takes info by value because nothing awaits this routine, so it may outlive the frame of
// LoadConfiguration.
Routine PlistORVControler::GetCountryCode(InfoList info) {
  if (const std::string saved = Prefs().GetString(SharedPreferences::MyCountryCodeis); !saved.empty()) {
    Log("Setting the saved country to ipdat.");
    CheckAdsBlockCountries(info, saved);
    co_return;
  }

  const Download reply = Shared<Platform>().http->Get(info.ipLoockUpAddress, kNoTimeout, kLongestCountryReply);
  co_await Until([&] { return reply->done; });
  if (!reply->Ok()) {
    Log("It was encountered with an error: {}", reply->error);
    // The fallback is not saved, so the next launch looks the country up again.
    CheckAdsBlockCountries(info, kCountryWhenUnknown);
    co_return;
  }

  Log("ipdat is {}", reply->body);
  if (const std::string country = CountryIn(reply->body); !country.empty()) {
    Prefs().SetString(SharedPreferences::MyCountryCodeis, country);
    CheckAdsBlockCountries(info, country);
  }
}

void PlistORVControler::CheckAdsBlockCountries(const InfoList& info, const std::string& countryCode) {
  blockAds = !Shared<Platform>().testing && std::ranges::count(info.blockedCountries, countryCode) > 0;
  Log("Setting blocking to: {} for country: {}", blockAds, countryCode);
}

} // namespace zestova
