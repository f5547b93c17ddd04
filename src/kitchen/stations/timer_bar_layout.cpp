/*
 * Builds a dial as a hidden root that holds an outline, with backing and icon, and a radial ring,
 * then hands ring and outline to the TimerBar that drives them.
 */
#include "engine/kit/kit.h"
#include "engine/motion/animator.h"
#include "kitchen/stations/timer_bar.h"

#include <array>

namespace zestova {
namespace {

struct DialLook {
  Color ring;
  std::string_view icon;
  float scale;
};

// Indexed by the value of Dial, so the rows must keep the order Cooking, Preparing, Burning,
// Pouring.
constexpr std::array<DialLook, 4> kDialLooks{{
    {Color::Hex(0x4fc424), "ui/timer-flame", 1},
    {Color::Hex(0x4fc424), "ui/timer-hands", 1},
    {Color::Hex(0xee2b2b), "ui/timer-warning", 1},
    {Color::Hex(0x2aa6f2), "ui/timer-drop", 0.66f},
}};

void AddAlarmGlow(Object& outline) {
  Image& glow = AddImage(outline, "ui/glow", {}, {1.5f, 1.5f});
  glow.color = Color::Hex(0xff2a1a);
  // One round lasts 0.7 seconds. It ends on the alpha it began with, 0.25, so the loop has no
  // visible jump.
  AnimateWhenShown(outline, "Alarm")
      .Track(glow.Self(), Property::Alpha, {{0, 0.25f}, {0.35f, 1}, {0.7f, 0.25f}})
      .Loop();
}

} // namespace

TimerBar& AddTimerBar(Object& parent, std::string name, Vec2 at, Dial dial) {
  const DialLook& look = kDialLooks[int(dial)];
  Object& root = parent.AddChild(std::move(name), at).Hide();
  root.scale = Vec2(look.scale);

  Object& outline = root.AddChild("Outline");
  if (dial == Dial::Burning) AddAlarmGlow(outline);
  AddImage(outline, "ui/timer-back");
  AddImage(outline, look.icon);

  Image& ring = AddImage(root, "ui/timer-ring");
  ring.color = look.ring;
  ring.fillMode = Image::Fill::Radial;
  return root.Add<TimerBar>(ring, outline);
}

} // namespace zestova
