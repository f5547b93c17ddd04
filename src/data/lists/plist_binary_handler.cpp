#include "data/lists/plist_binary_handler.h"

#include "data/lists/cache_file.h"

namespace zestova {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlistRawBinaryVar, version, plistTargets, plistTargets2, kitchenUpgradePrices,
                                   productUpgradePrices)

namespace {

struct BinaryCollector {
  PlistRawBinaryVar plstDatVar;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BinaryCollector, plstDatVar)

} // namespace

bool PlistBinaryHandler::SavePlistBinary(const PlistRawBinaryVar& dataFromPlist, const std::string& fileName) const {
  return WriteCacheFile(PathOf(fileName), BinaryCollector{dataFromPlist});
}

std::optional<PlistRawBinaryVar> PlistBinaryHandler::LoadPlistBinary(const std::string& fileName) const {
  std::optional<BinaryCollector> collector = ReadCacheFile<BinaryCollector>(PathOf(fileName));
  if (!collector) return std::nullopt;
  return std::move(collector->plstDatVar);
}

} // namespace zestova
