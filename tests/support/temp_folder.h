#pragma once

#include <filesystem>

namespace zestova {

/// An empty folder that goes, with all that is in it, when this does.
class TempFolder {
public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

} // namespace zestova
