#pragma once

#include "engine/draw/art.h"

#include <memory>

namespace zestova {

/// The game's one typeface. Measures are in ems. Glyphs are rendered on first use, at the size nearest above the one
/// on screen, into one texture. Owned by the run.
class Font {
public:
  struct Glyph {
    Rect uv;
    /// From the pen on the baseline, y up.
    Rect box;
  };

  Font();
  ~Font();

  float Advance(char32_t letter);
  /// `outline` picks the fattened shape that is drawn beneath the letter.
  const Glyph& Shape(char32_t letter, float pixelsPerEm, bool outline);
  const Texture& Page() const { return page_; }

private:
  struct Faces;
  Faces& Opened();
  void MakeRoom();
  Glyph Render(char32_t letter, int size, bool outline);

  std::unique_ptr<Faces> faces_;
  Texture page_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  int penX_ = 0, penY_ = 0, rowHeight_ = 0;
};

} // namespace zestova
