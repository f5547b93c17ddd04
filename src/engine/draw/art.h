#pragma once

#include "engine/core/geometry.h"
#include "engine/core/string_map.h"
#include "engine/draw/pixels.h"

#include <deque>

namespace zestova {

class Faults;

/// An atlas page, read from its file only by whoever paints it, or a picture made at run time.
struct Texture {
  std::string file;
  Pixels pixels;
  Vec2 size{};
  /// Rises whenever `pixels` are replaced.
  int version = 0;
  /// The parts of `pixels` that have been drawn on since then, oldest first.
  std::vector<Rect> patches;
};

/// A named part of a texture. Art pixels are those of a 1920x1080 screen.
struct Sprite {
  std::string name;
  const Texture* texture = nullptr;
  /// Fractions of the texture; min is the top left.
  Rect uv;
  /// Art pixels from the pivot, y up.
  Rect box;
  /// Art pixels of the edges that do not stretch: left and bottom in min, right and top in max.
  std::optional<Rect> slice;
};

/// Every sprite by name, "<atlas>/<id>". An atlas's index is read when one of its sprites is first asked for.
class Art {
public:
  explicit Art(Faults& faults) : faults_(faults) {}

  /// A missing sprite is a fault.
  const Sprite* Get(std::string_view name);
  bool Has(std::string_view name) { return Find(name) != nullptr; }
  /// Makes a downloaded or captured picture a sprite, or replaces the one of that name.
  void Adopt(std::string name, Pixels pixels);
  const std::vector<const Texture*>& Pages(std::string_view atlas);

  /// Pages that the screen, or one that is loaded ahead, will need; the window fetches them between frames.
  std::vector<const Texture*> wanted;

private:
  const Sprite* Find(std::string_view name);
  void ReadIndex(const std::string& atlas, std::string_view text);

  Faults& faults_;
  StringMap<Sprite> sprites_;
  StringMap<std::vector<const Texture*>> atlases_;
  StringMap<Texture> adopted_;
  std::deque<Texture> pages_;
};

} // namespace zestova
