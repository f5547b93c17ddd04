#pragma once

#include "engine/draw/text_layout.h"
#include "engine/draw/visual.h"

#include <string>

namespace zestova {

struct TextStyle {
  /// In canvas units, also in the world, so that one number looks the same in both.
  float size = 26;
  Color color;
  /// The outline comes with a hard shadow. A clear colour leaves both out.
  Color outline = kClear;
  Align align = Align::Centre;
  bool fromTop = false;
};

/// Shows a text, which may hold <color=#rrggbb>markup</color>. It wraps and shrinks to fit its object's rectangle;
/// a rectangle with only a width shrinks it on one line, and without any it is aligned on the object's position.
class Text : public Visual {
public:
  explicit Text(std::string_view text = {}, TextStyle textStyle = {}) : style(textStyle), text_(text) {}

  TextStyle style;

  void Set(std::string_view text);
  void Set(int number);
  const std::string& Get() const { return text_; }
  /// The room that the text takes as it is laid out now.
  Vec2 Extent() { return Arranged().extent; }

  void Draw(const Brush& brush) override;

private:
  const TextLayout& Arranged();

  std::string text_;
  TextLayout layout_;
  struct Shape {
    Vec2 box;
    float size;
    Align align;
    bool fromTop;
    bool operator==(const Shape&) const = default;
  };
  std::optional<Shape> arrangedFor_;
};

} // namespace zestova
