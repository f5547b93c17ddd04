/*
 * Turns one restaurant's flat key and value list into a record of four string lists, and judges
 * whether such a record can be used. SetDataFromDictionary gathers the entries by numbered key and
 * passes the result through IsCompleteFor, which parses each entry only to see that it can be
 * read. The record keeps the text, not the parsed numbers.
 */
#include "data/lists/restaurant_record.h"

#include "data/campaign/progression.h"
#include "data/lists/list_text.h"
#include "data/lists/target_entry.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr int kKitchenItems = 6, kProducts = 4;

bool AreTargetsUsable(const std::vector<std::string>& entries) {
  return std::ranges::all_of(entries, [](const std::string& entry) { return TargetEntry::Parse(entry).has_value(); });
}

bool ArePricesUsable(const std::vector<std::string>& entries) {
  return std::ranges::all_of(entries, [](const std::string& entry) { return ParseUpgradeCosts(entry).has_value(); });
}

std::size_t TextLength(const std::vector<std::string>& entries) {
  std::size_t length = 0;
  for (const std::string& entry : entries) length += entry.size();
  return length;
}

} // namespace

bool PlistRawBinaryVar::IsCompleteFor(int restaurant) const {
  const auto levels = std::size_t(LevelCountOf(restaurant));
  // The counts must match exactly, so a surplus entry fails the record just as a missing one does.
  const bool isWhole = plistTargets.size() == levels && plistTargets2.size() == levels &&
                       kitchenUpgradePrices.size() == kKitchenItems && productUpgradePrices.size() == kProducts;
  // A cache file holds what a list held, so it is no longer than a list that is read.
  const std::size_t length = TextLength(plistTargets) + TextLength(plistTargets2) + TextLength(kitchenUpgradePrices) +
                             TextLength(productUpgradePrices);
  // The cheap checks come first: && stops at the first failure, so the entries of an oversized
  // record are not parsed.
  return isWhole && length <= kLongestFlatList && AreTargetsUsable(plistTargets) && AreTargetsUsable(plistTargets2) &&
         ArePricesUsable(kitchenUpgradePrices) && ArePricesUsable(productUpgradePrices);
}

std::optional<UpgradeCosts> ParseUpgradeCosts(std::string_view entry) {
  const std::vector<std::string_view> costs = SplitAt(entry, ',');
  if (costs.size() != 2) return std::nullopt;
  const std::optional<int> first = ParseDecimal(costs[0]), second = ParseDecimal(costs[1]);
  // An unreadable number counts as -1, so one test turns away both it and a negative one, and the
  // dereferences below are reached only with both values present. "850,1000" gives {850, 1000},
  // while "850" has a single piece and gives nothing.
  if (first.value_or(-1) < 0 || second.value_or(-1) < 0) return std::nullopt;
  return UpgradeCosts{*first, *second};
}

std::optional<PlistRawBinaryVar> SetDataFromDictionary(const PropertyList& dictionary, int resNum) {
  std::string missing;
  // A gap is skipped and later entries move up, so the list comes out short and IsCompleteFor
  // refuses it. All four calls share `missing`, which keeps the last absent key only.
  const auto numbered = [&](std::string_view prefix, int count) {
    std::vector<std::string> values;
    for (int number = 1; number <= count; ++number) {
      const std::string key = Key(prefix, number);
      if (const auto found = dictionary.find(key); found != dictionary.end()) {
        values.push_back(found->second);
      } else {
        missing = key;
      }
    }
    return values;
  };

  PlistRawBinaryVar record;
  record.plistTargets = numbered("DataL", LevelCountOf(resNum));
  record.plistTargets2 = numbered("Data2L", LevelCountOf(resNum));
  record.kitchenUpgradePrices = numbered("kUpg_", kKitchenItems);
  record.productUpgradePrices = numbered("ppUpg_", kProducts);
  if (!missing.empty()) Log("Missing Data: {}", missing);
  if (!record.IsCompleteFor(resNum)) return std::nullopt;
  return record;
}

} // namespace zestova
