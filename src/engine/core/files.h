#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zestova {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes beside the file and renames, so a crash leaves the old bytes or the new. Makes missing folders.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// The baked assets: beside the program in a build folder, under share/ once installed.
std::filesystem::path AssetFolder();

/// A file below AssetFolder(). Throws when it is missing.
std::string ReadAsset(std::string_view path);

} // namespace zestova
