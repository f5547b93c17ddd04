#include "data/lists/plist_binary_handler.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace zestova {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlistRawBinaryVar, version, plistTargets, plistTargets2, kitchenUpgradePrices,
                                   productUpgradePrices)

namespace {
constexpr const char* kRecordField = "plstDatVar";
}

bool PlistBinaryHandler::SavePlistBinary(const PlistRawBinaryVar& dataFromPlist, const std::string& fileName) const {
  std::string bytes;
  nlohmann::json::to_cbor({{kRecordField, dataFromPlist}}, bytes);
  return ReplaceFile(PathOf(fileName), bytes);
}

std::optional<PlistRawBinaryVar> PlistBinaryHandler::LoadPlistBinary(const std::string& fileName) const {
  const std::filesystem::path file = PathOf(fileName);
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    Log("File not found Here: {}", file.string());
    return std::nullopt;
  }
  try {
    return nlohmann::json::from_cbor(*bytes).at(kRecordField).get<PlistRawBinaryVar>();
  } catch (const std::exception& error) {
    LogError("{} is damaged: {}", file.string(), error.what());
    return std::nullopt;
  }
}

} // namespace zestova
