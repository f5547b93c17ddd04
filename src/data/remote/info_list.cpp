/*
 * Turns the flat info list into typed values and writes them into the save. Two tables drive it:
 * each row pairs a key in the list with a key in the save and gives two defaults, one for a list
 * that lacks the key and one for having no usable list. Read and Failed share the constructor,
 * then fill numbers_ and texts_ from the list or from the last column, and SetPrefValues writes
 * what was collected.
 */
#include "data/remote/info_list.h"

#include "data/lists/list_text.h"
#include "data/lists/restaurant_record.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"
#include "platform/config.h"

namespace zestova {
namespace {

// The views point at literals, so InfoList may hold storedUnder for the whole run without copying
// the text.
template <class Value>
struct Mirrored {
  std::string_view listKey, storedUnder;
  Value ifAbsent, ifFailed;
};

constexpr Mirrored<int> kNumbers[] = {
    {"Show_Popup_Ads", SharedPreferences::CanShowPopupAds, 1, 0},
    {"Show_Pause_Ads", SharedPreferences::CanShowPauseAds, 1, 0},
    {"Show_GameOver_Ads", SharedPreferences::CanShowGameLossAds, 1, 0},
    {"Show_GameWin_Ads", SharedPreferences::CanShowGameWinAds, 1, 0},
    {"rateCounter", SharedPreferences::RateCounter, 9, 5},
    {"SOcounter", SharedPreferences::SOcounter, 10, 10},
    {"AdsPopUpCounter", SharedPreferences::AdsCounter, 5, 10},
};

constexpr Mirrored<std::string_view> kSwitches[] = {
    {"Policypop", SharedPreferences::ShowPolicyPopup, "YES", "NO"},
    {"CanRate_", SharedPreferences::CanRate, "YES", "NO"},
    {"Rewarded_Rate_IOS", SharedPreferences::Rewarded_Rate_Ios, "NO", "NO"},
    {"DirectToWebPage", SharedPreferences::DirectToWebPage, "NO", "YES"},
    {"IsStoryEnabled", SharedPreferences::IsStoryEnabled, "NO", "YES"},
};

// The position is the restaurant id and the text is part of the info list's key, so id 2 is looked
// up as "2-Seafood".
constexpr std::array<std::string_view, kRestaurantCount> kListNames{"FastFood", "Taco",   "Seafood", "Pizza", "Chines",
                                                                    "Indian",   "Hambur", "Chicken", "Desert"};

std::string ValueOr(const PropertyList& list, std::string_view key, std::string_view ifAbsent) {
  const auto found = list.find(key);
  return found == list.end() ? std::string(ifAbsent) : found->second;
}

} // namespace

/// Takes the values that are the same whether the key or the whole list is missing.
InfoList::InfoList(const PropertyList& list, const Config& config)
    : ipLoockUpAddress(ValueOr(list, "IpLookupAddress", config.countryLookupUrl)) {
  const std::string countries = ValueOr(list, "BlockedCountries", "IN+PK");
  // One text holds all the codes: "IN+PK" becomes two entries, each copied because the views point
  // into the local string.
  for (const std::string_view code : SplitAt(countries, '+')) blockedCountries.emplace_back(code);
  texts_.emplace_back(SharedPreferences::EmailPageLink, ValueOr(list, "EmailPageLink", config.contactPageUrl));
}

std::optional<InfoList> InfoList::Read(const PropertyList& list, const Config& config) {
  InfoList info(list, config);
  for (const auto& row : kNumbers) {
    // An absent key goes through the same parse, as "9" for rateCounter, so it is a value sent in
    // the list that can make this fail.
    const std::optional<int> number = ParseDecimal(ValueOr(list, row.listKey, std::to_string(row.ifAbsent)));
    if (!number) {
      LogError("The info list's {} is not a number", row.listKey);
      return std::nullopt;
    }
    info.numbers_.emplace_back(row.storedUnder, *number);
  }
  for (const auto& row : kSwitches) info.texts_.emplace_back(row.storedUnder, ValueOr(list, row.listKey, row.ifAbsent));
  return info;
}

InfoList InfoList::Failed(const Config& config) {
  InfoList info({}, config);
  for (const auto& row : kNumbers) info.numbers_.emplace_back(row.storedUnder, row.ifFailed);
  for (const auto& row : kSwitches) info.texts_.emplace_back(row.storedUnder, row.ifFailed);
  return info;
}

void InfoList::SetPrefValues(SaveStore& prefs) const {
  for (const auto& [key, number] : numbers_) prefs.SetInt(key, number);
  for (const auto& [key, text] : texts_) prefs.SetString(key, text);
  for (const std::string& code : blockedCountries) Log("Blocked Countries for ads are: {}", code);
}

// The restaurant indexes two arrays unchecked, so it must be 0 to 8.
std::string CurrentListVersion(const PropertyList& infoList, int restaurant, const SaveStore& prefs) {
  return ValueOr(infoList, fmt::format("{}-{}", restaurant, kListNames[restaurant]),
                 prefs.GetString(SharedPreferences::PlistVersion[restaurant], kBuiltInListVersion));
}

} // namespace zestova
