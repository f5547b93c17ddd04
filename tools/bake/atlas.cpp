/*
 * Packs painted sprites onto pages, writes each page as a QOI picture and then a JSON index of
 * where each sprite lies. Pack sorts the sprites by height and lays them on shelves, rows as high
 * as their first sprite; SaveAtlas pastes them at the places found and numbers the pages in that
 * order.
 */
#include "atlas.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kBackgroundSide = 1100;
constexpr int kBorder = 2;

// A row across the page; `used` is the width taken so far, borders included.
struct Shelf {
  int y, height, used;
};

// Points into the caller's vector, which must stay unchanged until the pages are drawn. The place
// is the sprite's own corner, inside its border.
struct Placement {
  const PaintedSprite* sprite;
  int x, y;
};

struct Page {
  std::vector<Shelf> shelves;
  std::vector<Placement> placements;
  int width = 0, height = 0;
  bool reserved = false;

  void Put(const PaintedSprite& sprite, Shelf& shelf) {
    // With a border of 2, a sprite 100 wide takes 104: the first on a shelf stands at x = 2 and
    // the next at 106.
    placements.push_back({&sprite, shelf.used + kBorder, shelf.y + kBorder});
    shelf.used += sprite.bitmap.Width() + 2 * kBorder;
    width = std::max(width, shelf.used);
  }

  // Sprites come tallest first, so every shelf is high enough.
  bool TryPut(const PaintedSprite& sprite) {
    if (reserved) return false;
    const auto roomy = std::ranges::find_if(
        shelves, [&](const Shelf& shelf) { return shelf.used + sprite.bitmap.Width() + 2 * kBorder <= kPageSide; });
    if (roomy != shelves.end()) {
      Put(sprite, *roomy);
      return true;
    }
    const int shelfHeight = sprite.bitmap.Height() + 2 * kBorder;
    // An empty page takes a sprite of any height, so Pack can rely on a new page to accept it.
    if (height > 0 && height + shelfHeight > kPageSide) return false;
    Put(sprite, shelves.emplace_back(Shelf{height, shelfHeight, 0}));
    height += shelfHeight;
    return true;
  }
};

std::vector<Page> Pack(const std::vector<PaintedSprite>& sprites) {
  std::vector<const PaintedSprite*> order;
  for (const PaintedSprite& sprite : sprites) order.push_back(&sprite);
  // Stable, so sprites of equal height keep the order they came in.
  std::ranges::stable_sort(order, std::greater{}, [](const PaintedSprite* sprite) { return sprite->bitmap.Height(); });

  std::vector<Page> pages;
  for (const PaintedSprite* sprite : order) {
    const bool background = std::max(sprite->bitmap.Width(), sprite->bitmap.Height()) > kBackgroundSide;
    if (!background && std::ranges::any_of(pages, [&](Page& page) { return page.TryPut(*sprite); })) continue;
    pages.emplace_back().TryPut(*sprite);
    // Set only after the sprite is placed, because a reserved page refuses every sprite. This
    // keeps a background alone on its page.
    pages.back().reserved = background;
  }
  return pages;
}

} // namespace

void SaveAtlas(const std::vector<PaintedSprite>& sprites, const std::filesystem::path& stem) {
  std::filesystem::create_directories(stem.parent_path());
  nlohmann::json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
  for (const Page& page : Pack(sprites)) {
    const std::size_t number = index["pages"].size();
    Bitmap picture(page.width, page.height);
    for (const auto& [sprite, x, y] : page.placements) {
      picture.Paste(sprite->bitmap, x, y, kBorder);
      nlohmann::json& entry = index["sprites"][sprite->request.name];
      // Indexing with a new name creates a null entry, so anything else means that the name is
      // taken.
      if (!entry.is_null()) throw std::runtime_error("two sprites are named \"" + sprite->request.name + "\"");
      entry = {
          {"page", number}, {"rect", {x, y, sprite->bitmap.Width(), sprite->bitmap.Height()}}, {"box", sprite->box}};
      if (sprite->request.slice) entry["slice"] = *sprite->request.slice;
    }
    const std::string file = stem.filename().string() + "." + std::to_string(number) + ".qoi";
    picture.SaveQoi(stem.parent_path() / file);
    index["pages"].push_back({{"file", file}, {"size", {page.width, page.height}}});
  }
  std::ofstream(stem.string() + ".json") << index;
}

} // namespace bake
