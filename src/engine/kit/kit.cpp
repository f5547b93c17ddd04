/*
 * Builds the everyday pieces of the shared look out of child objects with image, text and button
 * components. The larger helpers are made from the smaller ones: AddButton and AddRoundButton both
 * go through AddPictureButton, and ribbons, badges and counters start from AddImage or AddLabel. A
 * hue picks both the sprite, by the ending of its name, and the outline colour of the text on it.
 * Nothing is kept between calls; whatever is built belongs to the object tree under the parent.
 */
#include "engine/kit/kit.h"

#include <algorithm>
#include <array>

namespace zestova {

namespace {

struct HueLook {
  std::string_view name;
  Color darkest;
};

// Indexed by the value of Hue, so the order here must match that enum. The names are also the
// endings of sprite names.
constexpr std::array<HueLook, 6> kHues{{{"green", Color::Hex(0x226b14)},
                                        {"blue", Color::Hex(0x14528f)},
                                        {"red", Color::Hex(0x7d1420)},
                                        {"gold", Color::Hex(0x9a4f0a)},
                                        {"purple", Color::Hex(0x4b2285)},
                                        {"grey", Color::Hex(0x45506a)}}};

// The sprite comes without its ending: "ui/button-" in Hue::Green gives "ui/button-green".
std::string InHue(std::string_view sprite, Hue hue) {
  return std::string(sprite).append(kHues[int(hue)].name);
}

Text& AddText(Object& parent, std::string_view text, Vec2 at, Vec2 box, TextStyle style) {
  return parent.AddChild("Text", at, box).Add<Text>(text, style);
}

} // namespace

Image& AddImage(Object& parent, std::string_view sprite, Vec2 at, Vec2 size) {
  // "ui/knob" gives "knob". A sprite without a slash keeps its whole name, because npos + 1 wraps
  // round to 0.
  const std::string_view name = sprite.empty() ? "Image" : sprite.substr(sprite.rfind('/') + 1);
  return parent.AddChild(std::string(name), at, size).Add<Image>(sprite);
}

Image& AddBackground(Object& parent, std::string_view sprite) {
  Image& image = AddImage(parent, sprite);
  image.Self().fillsParent = true;
  image.fit = Image::Fit::Cover;
  return image;
}

Image& AddShade(Object& parent, Color color) {
  Object& shade = parent.AddFillingChild("Shade");
  // No component here reacts to the taps; the area is there only to keep them from what lies
  // beneath.
  shade.Add<TapArea>();
  Image& image = shade.Add<Image>("ui/white");
  image.fit = Image::Fit::Stretch;
  image.color = color;
  return image;
}

Text& AddLabel(Object& parent, std::string_view text, Vec2 at, float size, Vec2 box) {
  return AddText(parent, text, at, box, {.size = size, .outline = kCocoa});
}

Text& AddNote(Object& parent, std::string_view text, Vec2 at, float size, Vec2 box) {
  return AddText(parent, text, at, box, {.size = size, .color = kInkOnCream});
}

Text& AddRibbon(Object& parent, std::string_view title, Vec2 at, float width) {
  Object& ribbon = AddImage(parent, "ui/ribbon", at, {width, 96}).Self();
  Text& text = AddLabel(ribbon, title, {0, 8}, 42, {width - 140, 0});
  text.style.outline = kHues[int(Hue::Red)].darkest;
  return text;
}

Button& AddPictureButton(Object& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
  Object& object = parent.AddChild(std::move(name), at, size);
  Object& face = object.AddChild("Face", {}, size);
  Image& picture = face.Add<Image>(sprite);
  Button& button = object.Add<Button>(face);
  button.picture = picture;
  // Without a size the picture decides. A given size skips this block, and the tap area is then
  // left to its default.
  if (size == Vec2() && !sprite.empty()) {
    // Keep the picture's pivot, and make the button's own rectangle the picture's.
    const Rect area = picture.Area();
    object.size = area.Size();
    // The tap area may be larger than the object, as small pictures are widened to a minimum: on
    // the canvas a 50 x 90 picture takes taps over 70 x 90.
    button.area = area.Union(Rect::Around(area.Centre(), object.InSpace() == Space::Canvas ? Vec2(70) : Vec2(0.94f)));
  }
  return button;
}

// All measures follow from the size. At 260 x 92 without an icon, the label is 39.6 high in a box
// 209.4 wide, raised by 6.4. With an icon 53.4 wide the room shrinks to 156; the icon is centred
// at -78 and the label at 26.7 in a box of 142.7, which leaves a gap of about 7 between them.
Button& AddButton(Object& parent, std::string name, std::string_view label, Vec2 at, Hue hue, Vec2 size,
                  std::string_view icon) {
  Button& button = AddPictureButton(parent, std::move(name), InHue("ui/button-", hue), at, size);
  const float lift = size.y * 0.07f;
  const float iconSide = icon.empty() ? 0 : size.y * 0.58f;
  const float room = size.x - size.y * 0.55f - iconSide;
  button.label = AddLabel(button.Face(), label, {iconSide / 2, lift}, size.y * 0.43f, {room - iconSide / 4, 0});
  button.label->style.outline = kHues[int(hue)].darkest;
  if (!icon.empty()) button.icon = AddImage(button.Face(), icon, {-room / 2, lift}, Vec2(iconSide));
  return button;
}

Button& AddRoundButton(Object& parent, std::string name, std::string_view icon, Vec2 at, Hue hue) {
  Button& button = AddPictureButton(parent, std::move(name), InHue("ui/round-", hue), at);
  // Glyphs keep their own size, while other icons are fitted into a square of 56.
  button.icon = AddImage(button.Face(), icon, {0, 1}, icon.starts_with("ui/glyph-") ? Vec2() : Vec2(56));
  return button;
}

Text& AddBadge(Object& parent, Vec2 at) {
  Object& badge = AddImage(parent, "ui/badge", at).Self();
  // The text shares the badge's object with the picture, so hiding that object hides both.
  return badge.Add<Text>("", TextStyle{.size = 20, .outline = kHues[int(Hue::Red)].darkest});
}

Counter AddCounter(Object& parent, std::string name, std::string_view icon, Vec2 at, float width, bool withPlus) {
  constexpr float kHeight = 54, kIconSide = 66, kPlusRoom = 36;
  Object& root = parent.AddChild(std::move(name), at, {width, kHeight});
  root.Add<Image>("ui/pill");
  // The label gets what is left between the icon and the plus. At width 200 with a plus, the icon
  // covers -123 to -57 and the label runs from -56.4 to 50.
  const float left = -width / 2 + kIconSide * 0.66f, right = width / 2 - 14 - (withPlus ? kPlusRoom : 0);
  Text& text = AddLabel(root, "", {(left + right) / 2, 2}, 28, {right - left, 0});
  Image& picture = AddImage(root, icon, {-width / 2 + 10, 2}, Vec2(kIconSide));
  Button* plus = withPlus ? &AddPictureButton(root, "Plus", "ui/plus", {width / 2 - 26, 2}) : nullptr;
  return {root, picture, text, plus};
}

Image& AddBar(Object& parent, std::string name, Vec2 at, Vec2 size, Hue hue) {
  Object& bar = parent.AddChild(std::move(name), at, size);
  bar.Add<Image>("ui/bar-back");
  // The fill is smaller than the bar by a fifth of its height, but by no more than 10, in both
  // directions: a bar 30 high shows a rim of 3 all round.
  return bar.AddChild("Fill", {}, size - std::min(size.y * 0.2f, 10.f)).Add<Image>(InHue("ui/bar-", hue));
}

} // namespace zestova
