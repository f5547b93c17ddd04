#pragma once

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"

namespace zestova {

// The shared look. Each function adds one child to `parent` at `at` and returns the part that behaviour needs;
// `.Self()` of that is the new object. Sizes are in canvas units.

enum class Hue { Green, Blue, Red, Gold, Purple, Grey };

inline constexpr Color kCocoa = Color::Hex(0x4a2112);
inline constexpr Color kInkOnCream = Color::Hex(0x8f4a26);
inline constexpr Color kGold = Color::Hex(0xffd84a);
/// What dims the screen behind a popup or around a spotlight.
inline constexpr Color kShadeColor = Color::Hex(0x1d0f18);
inline constexpr Vec2 kMainButtonSize{260, 92};
inline constexpr Vec2 kSmallButtonSize{170, 70};

/// Named after the sprite. Works in the world as well.
Image& AddImage(Object& parent, std::string_view sprite, Vec2 at = {}, Vec2 size = {});
/// A picture that covers the whole of its parent.
Image& AddBackground(Object& parent, std::string_view sprite);
/// A flat colour over the whole of its parent that takes every tap.
Image& AddShade(Object& parent, Color color);

/// White with a cocoa outline. Titles are 42 to 50, numbers 28 to 32, labels 24, and nothing is under 19.
Text& AddLabel(Object& parent, std::string_view text, Vec2 at, float size, Vec2 box = {});
/// Plain brown, for cream panels.
Text& AddNote(Object& parent, std::string_view text, Vec2 at, float size, Vec2 box = {});
Text& AddRibbon(Object& parent, std::string_view title, Vec2 at, float width);

/// With an icon, such as "ui/gem", the label stands to the right of it.
Button& AddButton(Object& parent, std::string name, std::string_view label, Vec2 at, Hue hue = Hue::Green,
                  Vec2 size = kMainButtonSize, std::string_view icon = {});
Button& AddRoundButton(Object& parent, std::string name, std::string_view icon, Vec2 at, Hue hue = Hue::Blue);
/// Any sprite as a button; with an empty sprite, a bare face to fill.
Button& AddPictureButton(Object& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size = {});
/// The red corner count. Hide `.Self()` to hide the badge.
Text& AddBadge(Object& parent, Vec2 at);

struct Counter {
  Object& root;
  Image& icon;
  Text& text;
  /// Null unless asked for.
  Button* plus;
};
/// A brown pill with an icon over its left end.
Counter AddCounter(Object& parent, std::string name, std::string_view icon, Vec2 at, float width,
                   bool withPlus = false);

/// A progress bar in green, gold, blue or red. The returned fill's parent is the whole bar.
Image& AddBar(Object& parent, std::string name, Vec2 at, Vec2 size, Hue hue = Hue::Green);

} // namespace zestova
