/*
 * Parses an asset's text as JSON and rethrows a syntax error with the asset's path in it; errors
 * from ReadAsset pass through unchanged.
 */
#include "engine/core/json_asset.h"

#include "engine/core/files.h"

#include <fmt/core.h>
#include <stdexcept>

namespace zestova {

nlohmann::json ReadJsonAsset(std::string_view path) {
  const std::string text = ReadAsset(path);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw std::runtime_error(fmt::format("the asset {} is damaged: {}", path, error.what()));
  }
}

} // namespace zestova
