#include "engine/draw/font.h"

#include "engine/core/files.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace zestova {

namespace {

constexpr std::array kSizes{24, 38, 60, 96, 150};
constexpr int kMeasuringSize = 400;
constexpr int kPageWidth = 2048, kPageHeight = 1024;
constexpr float kOutlineInEms = 0.095f;

void MakeBlank(Pixels& pixels) {
  for (std::size_t i = 0; i < pixels.rgba.size(); ++i) pixels.rgba[i] = i % 4 == 3 ? 0 : 255;
}

void StampDisc(Pixels& page, int x, int y, float radius) {
  const int reach = int(radius);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float cover = std::clamp(radius - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
      std::uint8_t& alpha = page.At(x + dx, y + dy)[3];
      alpha = std::max(alpha, std::uint8_t(cover * 255));
    }
  }
}

} // namespace

struct Font::Faces {
  Faces() { TTF_Init(); }
  ~Faces() {
    for (const auto& [size, face] : bySize) TTF_CloseFont(face);
    TTF_Quit();
  }

  TTF_Font* At(int size) {
    if (const auto found = bySize.find(size); found != bySize.end()) return found->second;
    TTF_Font* face = TTF_OpenFont((AssetFolder() / "font.otf").c_str(), size);
    if (!face) throw std::runtime_error("missing asset font.otf");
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
  int advance = 0;
  TTF_GlyphMetrics32(Opened().At(kMeasuringSize), Opened().Known(letter), nullptr, nullptr, nullptr, nullptr, &advance);
  return advances_[letter] = float(advance) / kMeasuringSize;
}

const Font::Glyph& Font::Shape(char32_t letter, float pixelsPerEm, bool outline) {
  const int size = *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelsPerEm);
  const std::uint64_t key = std::uint64_t(letter) << 16 | size << 1 | int(outline);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const Glyph glyph = Render(Opened().Known(letter), size, outline);
  return glyphs_[key] = glyph;
}

Font::Glyph Font::Render(char32_t letter, int size, bool outline) {
  TTF_Font* face = Opened().At(size);
  int left = 0, right = 0, bottom = 0, top = 0;
  TTF_GlyphMetrics32(face, letter, &left, &right, &bottom, &top, nullptr);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
      TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!drawn || right <= left) return {};

  const float fattening = outline ? kOutlineInEms * float(size) : 0;
  const int margin = int(fattening) + 3;
  const int width = right - left + 2 * margin, height = top - bottom + 2 * margin;
  if (penX_ + width > kPageWidth) {
    penX_ = 0;
    penY_ += std::exchange(rowHeight_, 0);
  }
  if (page_.pixels.rgba.empty() || penY_ + height > kPageHeight) {
    page_.pixels = Pixels(kPageWidth, kPageHeight);
    page_.size = {kPageWidth, kPageHeight};
    MakeBlank(page_.pixels);
    glyphs_.clear();
    penX_ = penY_ = rowHeight_ = 0;
  }

  const int inkX = std::max(left, 0), inkY = std::max(TTF_FontAscent(face) - top, 0);
  for (int y = 0; y < std::min(top - bottom + 1, drawn->h - inkY); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(drawn->pixels) +
                                                             std::ptrdiff_t(inkY + y) * drawn->pitch);
    for (int x = 0; x < std::min(right - left + 1, drawn->w - inkX); ++x) {
      const auto alpha = std::uint8_t(row[inkX + x] >> 24);
      if (!outline) page_.pixels.At(penX_ + margin + x, penY_ + margin + y)[3] = alpha;
      if (outline && alpha > 0)
        StampDisc(page_.pixels, penX_ + margin + x, penY_ + margin + y, fattening + float(alpha) / 255);
    }
  }

  const Glyph glyph{
      {Vec2(penX_, penY_) / page_.size, Vec2(penX_ + width, penY_ + height) / page_.size},
      {Vec2(left - margin, bottom - margin) / float(size), Vec2(right + margin, top + margin) / float(size)}};
  penX_ += width;
  rowHeight_ = std::max(rowHeight_, height);
  ++page_.version;
  return glyph;
}

} // namespace zestova
