/*
 * Draws a text from a cached layout, which is made again only when the text or something it is
 * laid out by has changed. Set drops the cache, while Arranged notices a new rectangle, size or
 * alignment by comparing shapes. Draw and Extent both go through Arranged, so neither sees a stale
 * layout.
 */
#include "engine/draw/text.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/font.h"
#include "engine/draw/view.h"
#include "engine/scene/run.h"

namespace zestova {

void Text::Set(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  arrangedFor_.reset();
}

void Text::Set(int number) {
  Set(std::to_string(number));
}

const TextLayout& Text::Arranged() {
  // From canvas units to art pixels to the units of the object's space: 26 is 37.44 art pixels,
  // and thus about 0.35 in the world.
  const float size = style.size / kCanvasUnitsPerArtPixel * UnitsPerArtPixel(Self().InSpace());
  const Shape shape{Self().RectSize(), size, style.align, style.fromTop};
  if (arrangedFor_ != shape) layout_.Arrange(Game().Font(), text_, size, shape.box, shape.align, shape.fromTop);
  arrangedFor_ = shape;
  return layout_;
}

void Text::Draw(const Brush& brush) {
  constexpr float kShadowDropInEms = 0.07f;
  const TextLayout& layout = Arranged();
  Font& font = Game().Font();
  // Glyphs are requested at their size in window pixels, so zoom counts as well as style.
  const float pixelsPerEm = layout.em * Length(brush.toWindow.yAxis);

  const auto pass = [&](bool outline, float drop, Color color) {
    for (const TextLayout::Letter& letter : layout.letters) {
      const Font::Glyph& glyph = font.Shape(letter.code, pixelsPerEm, outline);
      const Vec2 pen = letter.pen - Vec2(0, drop * layout.em);
      // A marked letter takes its alpha from the pass, so it fades with the rest. The outline
      // passes ignore its colour.
      brush.Draw(font.Page(), Rect{pen + glyph.box.min * layout.em, pen + glyph.box.max * layout.em}, glyph.uv,
                 letter.color && !outline ? letter.color->WithAlpha(color.a) : color);
    }
  };
  // Each pass covers the whole text, from back to front, so no letter's outline lies over its
  // neighbour's face.
  if (style.outline.a > 0) {
    const Color outline = style.outline.WithAlpha(style.outline.a * style.color.a);
    pass(true, kShadowDropInEms, outline.WithAlpha(outline.a * 0.6f));
    pass(true, 0, outline);
  }
  pass(false, 0, style.color);
}

} // namespace zestova
