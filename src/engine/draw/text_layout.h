#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zestova {

class Font;

enum class Align { Left, Centre, Right };

/// A text broken into lines and placed around (0, 0).
struct TextLayout {
  struct Letter {
    char32_t code;
    std::optional<Color> color;
    Vec2 pen;
  };
  std::vector<Letter> letters;
  /// The size after shrinking to fit.
  float em = 0;
  Vec2 extent{};

  /// A side of `box` that is 0 sets no limit; without a height the text stays on its written lines.
  void Arrange(Font& font, std::string_view markup, float size, Vec2 box, Align align, bool fromTop);
};

} // namespace zestova
