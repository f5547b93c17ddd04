/*
 * Renders letters with SDL_ttf into one shared page and remembers where each one lies. Shape picks
 * a size and looks the glyph up; if it is missing, Render places it at the pen, row by row, and
 * MakeRoom lengthens or empties the page when the rows run out. Advance measures at a fixed size
 * and never touches the page. Since MakeRoom can clear the glyphs or change their uv, what Shape
 * returns should be used before Shape is called again.
 */
#include "engine/draw/font.h"

#include "engine/core/files.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <stdexcept>
#include <utility>

namespace zestova {

namespace {

// Must stay in ascending order for the binary search in Shape.
constexpr std::array kSizes{24, 38, 60, 96, 150};
constexpr int kMeasuringSize = 400;
constexpr int kPageWidth = 2048, kFirstPageHeight = 256, kLastPageHeight = 1024;
constexpr float kOutlineInEms = 0.095f;

/// The new rows are clear but white, so that filtering leaves no dark fringe.
void Lengthen(Pixels& page, int height) {
  // `height` must be greater than the present height. Only the first new row is whitened pixel by
  // pixel, its alpha staying 0 from the resize; the other new rows are copies of it.
  const int first = std::exchange(page.height, height);
  page.rgba.resize(std::size_t(page.width) * height * 4);
  for (int x = 0; x < page.width; ++x) std::fill_n(page.At(x, first), 3, 255);
  for (int y = first + 1; y < height; ++y) std::copy_n(page.At(0, first), page.width * 4, page.At(0, y));
}

/// A counter that shows one digit will soon show the others, in a frame that should not have to wait for them.
std::u32string_view ComingWith(const char32_t& letter) {
  // For anything but a digit the view points at `letter` itself, so the argument must outlive the
  // view.
  return letter >= U'0' && letter <= U'9' ? U"0123456789" : std::u32string_view(&letter, 1);
}

/// How much of each pixel a rendered letter covers, from the top left of its ink.
struct Ink {
  const SDL_Surface& surface;
  int left, top, width, height;

  // Points outside the ink read as 0, which lets IsEdge ask for neighbours without checks of its
  // own. The pitch counts bytes, hence the step through char, and the top byte of each 32-bit
  // pixel is its alpha.
  std::uint8_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const char* row = static_cast<const char*>(surface.pixels) + std::ptrdiff_t(top + y) * surface.pitch;
    return std::uint8_t(reinterpret_cast<const std::uint32_t*>(row)[left + x] >> 24);
  }
  bool IsEdge(int x, int y) const {
    return At(x, y) > 0 && std::min({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) < 255;
  }
};

void StampDisc(Pixels& page, int x, int y, float radius) {
  const int reach = int(radius);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      std::uint8_t& alpha = page.At(x + dx, y + dy)[3];
      if (alpha == 255) continue;
      // The rim fades over its last pixel: with radius 3.4, a pixel at distance 3 gets 0.4, or
      // 102. Taking the larger alpha rather than the sum keeps overlapping discs from piling up.
      const float cover = std::clamp(radius - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
      alpha = std::max(alpha, std::uint8_t(cover * 255));
    }
  }
}

void Print(Pixels& page, int left, int top, const Ink& ink, float fattening) {
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      std::uint8_t& alpha = page.At(left + x, top + y)[3];
      alpha = std::max(alpha, ink.At(x, y));
      // Discs from edge pixels are enough, since inner ones would add nothing outside the ink. A
      // faint edge pixel gets a smaller disc, so the outline stays as smooth as the letter: at
      // size 60 the radius is 5.7 plus up to 1.
      if (fattening > 0 && ink.IsEdge(x, y)) StampDisc(page, left + x, top + y, fattening + float(ink.At(x, y)) / 255);
    }
  }
}

} // namespace

struct Font::Faces {
  Faces() { TTF_Init(); }
  ~Faces() {
    // Faces have to be closed while the library is still running, so before TTF_Quit.
    for (const auto& [size, face] : bySize) TTF_CloseFont(face);
    TTF_Quit();
  }

  TTF_Font* At(int size) {
    if (const auto found = bySize.find(size); found != bySize.end()) return found->second;
    TTF_Font* face = TTF_OpenFont((AssetFolder() / "font.otf").c_str(), size);
    if (!face) throw std::runtime_error(fmt::format("the asset font.otf cannot be used: {}", TTF_GetError()));
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return bySize[size] = face;
  }

  char32_t Known(char32_t letter) { return TTF_GlyphIsProvided32(At(kMeasuringSize), letter) ? letter : U'?'; }

  std::map<int, TTF_Font*> bySize;
};

Font::Font() = default;
Font::~Font() = default;

Font::Faces& Font::Opened() {
  if (!faces_) faces_ = std::make_unique<Faces>();
  return *faces_;
}

float Font::Advance(char32_t letter) {
  if (const auto found = advances_.find(letter); found != advances_.end()) return found->second;
  for (const char32_t each : ComingWith(letter)) {
    int advance = 0;
    TTF_GlyphMetrics32(Opened().At(kMeasuringSize), Opened().Known(each), nullptr, nullptr, nullptr, nullptr, &advance);
    // Stored under the letter asked for, even when '?' was measured in its place, so the lookup
    // below finds it. An advance of 220 at size 400 is kept as 0.55 em.
    advances_[each] = float(advance) / kMeasuringSize;
  }
  return advances_[letter];
}

const Font::Glyph& Font::Shape(char32_t letter, float pixelsPerEm, bool outline) {
  // The last size is left out of the search and so serves as the fallback: 38 gives 38, 40 gives
  // 60 and 200 gives 150.
  const int size = *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelsPerEm);
  // The outline flag takes the lowest bit and the size the bits above it, at most 301 together, so
  // they never reach the letter at bit 16.
  const auto keyOf = [&](char32_t code) { return std::uint64_t(code) << 16 | size << 1 | int(outline); };
  // Rendering the other digits may empty the page and with it the digit asked for, so the lookup
  // is repeated until it succeeds.
  while (true) {
    if (const auto found = glyphs_.find(keyOf(letter)); found != glyphs_.end()) return found->second;
    for (const char32_t each : ComingWith(letter)) {
      if (!glyphs_.contains(keyOf(each))) glyphs_.emplace(keyOf(each), Render(Opened().Known(each), size, outline));
    }
  }
}

// The page doubles while it may. After that it starts afresh, and what is still in use is rendered again.
void Font::MakeRoom() {
  Pixels& pixels = page_.pixels;
  // The height goes from 0 to 256, 512 and 1024; a full page of 1024 is cleared at that height.
  if (pixels.height == 0 || pixels.height == kLastPageHeight) {
    const int height = std::max(pixels.height, kFirstPageHeight);
    pixels = Pixels(kPageWidth, 0);
    Lengthen(pixels, height);
    glyphs_.clear();
    penX_ = penY_ = rowHeight_ = 0;
  } else {
    Lengthen(pixels, 2 * pixels.height);
    // Glyphs keep their rows while the height doubles, so their fractions halve: row 128 moves
    // from 0.5 to 0.25.
    for (auto& [key, glyph] : glyphs_) glyph.uv = {glyph.uv.min * Vec2(1, 0.5f), glyph.uv.max * Vec2(1, 0.5f)};
  }
  page_.size = Vec2(pixels.width, pixels.height);
  page_.patches.clear();
  ++page_.version;
}

Font::Glyph Font::Render(char32_t letter, int size, bool outline) {
  TTF_Font* face = Opened().At(size);
  int left = 0, right = 0, bottom = 0, top = 0;
  TTF_GlyphMetrics32(face, letter, &left, &right, &bottom, &top, nullptr);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
      TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
  // A letter without ink, such as a space, gets an empty glyph and takes no room on the page.
  if (!drawn || right <= left) return {};

  const float fattening = outline ? kOutlineInEms * float(size) : 0;
  // A disc reaches at most int(fattening) + 1 pixels past the ink, so StampDisc stays within the
  // glyph's own patch and at least one clear pixel remains at its border.
  const int margin = int(fattening) + 3;
  const int width = right - left + 2 * margin, height = top - bottom + 2 * margin;
  if (penX_ + width > kPageWidth) {
    penX_ = 0;
    penY_ += std::exchange(rowHeight_, 0);
  }
  // Has to come before the pen and the page size are used below, as MakeRoom may change both.
  if (penY_ + height > page_.pixels.height) MakeRoom();

  const int inkX = std::max(left, 0), inkY = std::max(TTF_FontAscent(face) - top, 0);
  const Ink ink{*drawn, inkX, inkY, std::min(right - left + 1, drawn->w - inkX),
                std::min(top - bottom + 1, drawn->h - inkY)};
  Print(page_.pixels, penX_ + margin, penY_ + margin, ink, fattening);
  const Rect& patch = page_.patches.emplace_back(Rect{Vec2(penX_, penY_), Vec2(penX_ + width, penY_ + height)});

  const Glyph glyph{
      {patch.min / page_.size, patch.max / page_.size},
      {Vec2(left - margin, bottom - margin) / float(size), Vec2(right + margin, top + margin) / float(size)}};
  penX_ += width;
  rowHeight_ = std::max(rowHeight_, height);
  return glyph;
}

} // namespace zestova
