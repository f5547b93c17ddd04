#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace zestova {

/// A JSON file below AssetFolder(). Throws, naming the file, when it cannot be read or is not JSON.
nlohmann::json ReadJsonAsset(std::string_view path);

} // namespace zestova
