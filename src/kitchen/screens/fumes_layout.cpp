/*
 * Describes steam, frost and smoke as particle styles and hangs two hidden emitters on a cooking
 * item. AddFumes() hands them back together with the food picture, for a cooking timer to use.
 */
#include "kitchen/screens/fumes_layout.h"

#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/scene/object.h"

namespace zestova {
namespace {

constexpr Vec2 kFumesAt{0, 0.3f};
constexpr float kFumesInFront = -5;

// clang-format off
ParticleStyle Steam() {
  return {.sprites = {"ui/steam"}, .rate = 3, .life = {0.9f, 1.3f}, .speed = {0.35f, 0.55f}, .direction = {84, 96},
          .area = {0.8f, 0.1f}, .startScale = 0.6f, .endScale = 1.1f};
}

ParticleStyle Frost() {
  // Frost gives no direction, and its sparkles shrink from 0.6 to 0.25, while steam and smoke grow
  // as they rise.
  return {.sprites = {"ui/sparkle"}, .colors = {kWhite, Color::Hex(0xd4f4ff)}, .rate = 4, .life = {0.7f, 1.1f},
          .speed = {0.1f, 0.3f}, .spin = {-60, 60}, .area = {1.1f, 0.7f}, .startScale = 0.6f, .endScale = 0.25f};
}

ParticleStyle Smoke() {
  // Smoke alone begins with a burst, of three puffs, before its steady rate.
  return {.sprites = {"ui/smoke-puff"}, .colors = {Color::Hex(0xd2ccd8), Color::Hex(0x9c95a6)}, .burst = 3, .rate = 6,
          .life = {1, 1.4f}, .speed = {0.55f, 0.85f}, .direction = {85, 115}, .spin = {-40, 40}, .area = {0.6f, 0.1f},
          .startScale = 0.4f, .endScale = 1.2f};
}
// clang-format on

Object& AddEmitter(Object& over, std::string name, ParticleStyle style) {
  Object& emitter = over.AddChild(std::move(name), kFumesAt).Hide();
  // The position passed to AddChild() is flat, so the depth is set separately to bring the fumes
  // in front of the food.
  emitter.position.z = kFumesInFront;
  emitter.Add<Particles>(std::move(style));
  return emitter;
}

} // namespace

CookingTimer::Parts AddFumes(Object& item, Image& food, bool cold) {
  // The emitter is called "Steam" even when it gives off frost; only its style differs.
  return {food, AddEmitter(item, "Steam", cold ? Frost() : Steam()), AddEmitter(item, "Smoke", Smoke())};
}

} // namespace zestova
