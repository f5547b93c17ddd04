/*
 * Saves and loads one restaurant record through the cache file templates, with the same limits
 * both ways, so that what is written can be read back.
 */
#include "data/lists/plist_binary_handler.h"

#include "data/lists/cache_file.h"

namespace zestova {

// The field names become the keys in the file. Reading throws when a key is missing, which
// ReadCacheFile reports as damage, so renaming a field makes existing cache files unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlistRawBinaryVar, version, plistTargets, plistTargets2, kitchenUpgradePrices,
                                   productUpgradePrices)

namespace {

// Puts the record under one outer key, plstDatVar, which belongs to the file format as well.
struct BinaryCollector {
  PlistRawBinaryVar plstDatVar;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BinaryCollector, plstDatVar)

/// As much as a list that is read. A record is three levels deep.
constexpr CacheLimits kLimits{.bytes = kLongestFlatList, .bounds = {.items = kMostFlatListEntries, .depth = 8}};

} // namespace

bool PlistBinaryHandler::SavePlistBinary(const PlistRawBinaryVar& dataFromPlist, const std::string& fileName) const {
  return WriteCacheFile(PathOf(fileName), BinaryCollector{dataFromPlist}, kLimits);
}

std::optional<PlistRawBinaryVar> PlistBinaryHandler::LoadPlistBinary(const std::string& fileName) const {
  std::optional<BinaryCollector> collector = ReadCacheFile<BinaryCollector>(PathOf(fileName), kLimits);
  if (!collector) return std::nullopt;
  return std::move(collector->plstDatVar);
}

} // namespace zestova
