#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// x, y, width and height in pixels of a 1920x1080 screen, measured from the sprite's pivot, y down.
using Box = std::array<double, 4>;

/// What an element's data- attributes ask of the baker.
struct SpriteRequest {
  std::string id;
  std::string name;
  std::optional<Box> box;
  std::optional<std::array<double, 4>> slice;
  double scale = 1;
};

/// One SVG file of sprites, joined with the shared style and the sheets that it uses.
struct Sheet {
  std::filesystem::path file;
  std::string markup;
  std::vector<SpriteRequest> sprites;
  std::set<std::filesystem::path> sources;
};

/// Throws when the file is not XML, defines an id twice or refers to one that nothing defines.
Sheet ReadSheet(const std::filesystem::path& artFolder, const std::filesystem::path& file);

} // namespace bake
