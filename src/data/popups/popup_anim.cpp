/*
 * Adds a glow to the world once at the start, then watches for a key that replays a fade on its
 * own object.
 */
#include "data/popups/popup_anim.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"

namespace zestova {
namespace {

constexpr Vec2 kLightAt{3.6f, 1};
constexpr float kLightRange = 20, kLightStrength = 0.12f, kFadeSeconds = 0.5f;

} // namespace

void PopupAnim::OnStarted() {
  Object& light = Game().World().AddChild("The Light", kLightAt, Vec2(2 * kLightRange));
  // Additive drawing makes the glow brighten what lies beneath instead of covering it.
  light.Add<Image>("ui/glow").additive = true;
  light.alpha = kLightStrength;
}

void PopupAnim::OnFrame() {
  if (!Game().Input().KeyPressed(Keyboard::A)) return;
  Self().Require<Image>().color = Color::Hex(0x000000);
  // Starting from zero lets each press replay the whole fade.
  Self().alpha = 0;
  FadeTo(Self(), 1, kFadeSeconds);
}

} // namespace zestova
