/*
 * Lays out marked-up text in three stages: markup becomes coloured letters, the letters are broken
 * into lines, and the lines are placed around the origin. Breaking works in ems, with a line
 * number as the pen's y, so the same letters can be broken again at a smaller size until they fit.
 * Only the last stage turns pens into real units, with y pointing up.
 */
#include "engine/draw/text_layout.h"

#include "engine/draw/font.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace zestova {

namespace {

using Letter = TextLayout::Letter;

constexpr float kLineHeight = 1.16f;
constexpr float kCapitalHeight = 0.7f;
constexpr float kTracking = 0.025f;
constexpr float kShrinkStep = 0.95f;
// 40 steps of 0.95 shrink a text to about 13% of its size at the most.
constexpr int kMostShrinks = 40;
constexpr char32_t kBullet = U'•';
constexpr float kLinesBetweenItems = 0.25f;

// Takes one UTF-8 character off the front of `text`, which must not be empty. The length is capped
// at what is left, so a character cut short does not read past the end. The bullet, e2 80 a2,
// keeps 2 from its first byte, then becomes 0x80 and 0x2022.
char32_t TakeCode(std::string_view& text) {
  const auto lead = std::uint8_t(text.front());
  const std::size_t length = std::min<std::size_t>(lead < 0xc0   ? 1
                                                   : lead < 0xe0 ? 2
                                                   : lead < 0xf0 ? 3
                                                                 : 4,
                                                   text.size());
  char32_t code = length == 1 ? lead : lead & 0x7f >> length;
  for (const char next : text.substr(1, length - 1)) code = code << 6 | (next & 0x3f);
  text.remove_prefix(length);
  return code;
}

/// "#rrggbb", "#rrggbbaa" or "green".
std::optional<Color> ReadColor(std::string_view value) {
  if (value == "green") return Color::Hex(0x7ee03c);
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t number = 0;
  std::from_chars(value.data() + 1, value.data() + value.size(), number, 16);
  return value.size() == 7 ? Color::Hex(number) : Color::Hex(number >> 8, float(number & 255) / 255);
}

void ReadMarkup(std::string_view text, std::vector<Letter>& letters) {
  constexpr std::string_view kOpening = "<color=", kClosing = "</color>";
  std::optional<Color> color;
  letters.clear();
  while (!text.empty()) {
    const std::size_t tagEnd = text.starts_with(kOpening) ? text.find('>') : text.npos;
    // A tag whose colour cannot be read is no tag: its characters are shown as text.
    const auto opened = tagEnd == text.npos ? std::nullopt : ReadColor(text.substr(0, tagEnd).substr(kOpening.size()));
    if (opened) {
      color = opened;
      text.remove_prefix(tagEnd + 1);
    } else if (text.starts_with(kClosing)) {
      // Tags do not nest. Closing one returns to no colour, whatever was open before it.
      color.reset();
      text.remove_prefix(kClosing.size());
    } else {
      letters.push_back({TakeCode(text), color, {}});
    }
  }
}

/// Breaks lines at blanks and sets each pen to (ems from the line's start, line number). Returns the extent in ems.
/// Lines that begin with a bullet are the items of a list: they stand a little apart, and wrap to a hanging indent.
Vec2 BreakLines(Font& font, std::span<Letter> letters, float limit) {
  float x = 0, line = 0, widest = 0, hang = 0;
  std::size_t wordStart = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (x == 0 && letters[i].code == kBullet) {
      // The width of the bullet, the blank and their tracking, which is where the item's first
      // word begins.
      hang = font.Advance(kBullet) + font.Advance(U' ') + 2 * kTracking;
      if (i > 0) line += kLinesBetweenItems;
    }
    letters[i].pen = {x, line};
    if (letters[i].code == U'\n') {
      x = hang = 0;
      ++line;
    } else {
      x += font.Advance(letters[i].code) + kTracking;
    }
    if (letters[i].code <= U' ') {
      // A word that crosses the limit moves to the next line as a whole. With limit 10 and no
      // hang, a word that starts at 8 and has reached 10.5 moves back by 8, and x becomes 2.5. A
      // word already at the line's start stays there, however long; the tracking in the test
      // absorbs rounding after a bullet.
      wordStart = i + 1;
    } else if (const float indent = letters[wordStart].pen.x - hang; limit > 0 && x > limit && indent > kTracking) {
      for (Letter& letter : letters.subspan(wordStart, i + 1 - wordStart)) letter.pen += Vec2(-indent, 1);
      x -= indent;
      ++line;
    }
  }
  for (const Letter& letter : letters) {
    // Blanks do not count, so one at a line's end makes the text no wider.
    if (letter.code > U' ') widest = std::max(widest, letter.pen.x + font.Advance(letter.code));
  }
  return {widest, (line + 1) * kLineHeight};
}

} // namespace

void TextLayout::Arrange(Font& font, std::string_view markup, float size, Vec2 box, Align align, bool fromTop) {
  ReadMarkup(markup, letters);
  em = size;
  for (int shrinks = 0;; ++shrinks, em *= kShrinkStep) {
    // A smaller em gives more ems per line: a width of 200 holds 10 at size 20 and 10.5 at size
    // 19, so each try may break differently.
    extent = BreakLines(font, letters, box.y > 0 ? box.x / em : 0) * em;
    // The last line's extra spacing need not fit: one line at size 20 has an extent of 23.2 but
    // fits a height of 20. After the last try the text is left too large.
    const bool fits = (box.x <= 0 || extent.x <= box.x) && (box.y <= 0 || extent.y - (kLineHeight - 1) * em <= box.y);
    if (fits || shrinks == kMostShrinks) break;
  }
  // The pens already contain the gaps. With blanks gone, the last letter of each line below is a
  // visible one.
  std::erase_if(letters, [](const Letter& letter) { return letter.code <= U' '; });

  const float top = fromTop ? box.y / 2 : extent.y / 2;
  const float share = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
  for (auto first = letters.begin(); first != letters.end();) {
    const float line = first->pen.y;
    const auto end = std::find_if(first, letters.end(), [line](const Letter& letter) { return letter.pen.y != line; });
    const float width = ((end - 1)->pen.x + font.Advance((end - 1)->code)) * em;
    // With a box 100 wide and a line of 60, Centre starts at 40 * 0.5 - 50 = -30. With no width,
    // Left starts at 0 and Right ends there.
    const Vec2 start{(box.x - width) * share - box.x / 2,
                     top - ((line + 0.5f) * kLineHeight + kCapitalHeight / 2) * em};
    for (; first != end; ++first) first->pen = start + Vec2(first->pen.x * em, 0);
  }
}

} // namespace zestova
