#include "engine/core/files.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace zestova {

namespace fs = std::filesystem;

namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

OpenFile Open(const fs::path& file, const char* mode) {
  return {std::fopen(file.c_str(), mode), std::fclose};
}

bool WriteThrough(const fs::path& file, std::string_view bytes) {
  const OpenFile out = Open(file, "wb");
  return out && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1) &&
         std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  const OpenFile in = Open(file, "rb");
  if (error || !in) return std::nullopt;
  std::string bytes(size, '\0');
  if (std::fread(bytes.data(), 1, size, in.get()) != size) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::path beside = file.string() + ".new";
  if (WriteThrough(beside, bytes) && std::rename(beside.c_str(), file.c_str()) == 0) return true;
  fs::remove(beside, error);
  return false;
}

fs::path AssetFolder() {
  static const fs::path folder = [] {
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(home / "assets") ? home / "assets" : home.parent_path() / "share/games/zestova";
  }();
  return folder;
}

std::string ReadAsset(std::string_view path) {
  std::optional<std::string> bytes = ReadFile(AssetFolder() / path);
  if (!bytes) throw std::runtime_error("missing asset " + std::string(path));
  return std::move(*bytes);
}

} // namespace zestova
