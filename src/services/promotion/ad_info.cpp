/*
 * Turns a parsed property list into the ads' data: a leading switch, then one entry per ad,
 * numbered from 0 by position.
 */
#include "services/promotion/ad_info.h"

#include "engine/core/log.h"
#include "platform/config.h"
#include "services/promotion/plist_reader.h"

#include <span>

namespace zestova {

namespace {

// A missing key gives the default, while a value of the wrong kind throws.
template <class T>
T Field(const PlistReader& ad, std::string_view key, T whenAbsent) {
  const PlistValue* value = ad.Find(key);
  return value ? value->As<T>() : whenAbsent;
}

} // namespace

AdInfo ReadAdList(const PlistReader& list, const Config& defaults, bool testing) {
  AdInfo info;
  if (list.entries.empty() || list.entries.front().key != "AllowCustomAd") return info;
  // Testing can only switch ads on; with both false, no ad is read.
  info.allowCustomAds = list.entries.front().value.As<bool>() || testing;
  if (!info.allowCustomAds) return info;
  // The first entry is the switch and not an ad, so 65 entries still pass and 66 do not.
  if (list.entries.size() - 1 > AdInfo::kMostAds) throw std::runtime_error("The list has too many ads");

  for (const PlistEntry& entry : std::span(list.entries).subspan(1)) {
    const PlistReader& ad = entry.value.As<PlistReader>();
    Log("Reading custom ad {}", info.allAdsDic.size());
    info.allAdsDic.push_back({.adVersion = Field(ad, "AdVersion", 0.f),
                              .isFramed = Field(ad, "IsFramed", true),
                              .adStoreLink = Field(ad, "AdAppLink", defaults.defaultAdPageUrl),
                              .adSsLink = Field(ad, "AdSSLink", defaults.defaultAdPictureUrl)});
  }
  return info;
}

} // namespace zestova
