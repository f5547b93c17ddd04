/*
 * Builds a shade from a stretched sprite with the hole and four white pieces around it.
 */
#include "level/effects/spotlight.h"

#include "engine/kit/kit.h"
#include "level/world_layers.h"

namespace zestova {

Object& AddSpotlight(Object& parent, std::string name, Vec2 at, float diameter) {
  constexpr float kFar = 40;
  Object& overlay = parent.AddChild(std::move(name), at).Hide();
  overlay.tag = kSpotlightTag;
  overlay.layer = layer::kEffects + 1;
  const auto add = [&](std::string_view sprite, Vec2 place, Vec2 size) {
    Image& piece = AddImage(overlay, sprite, place, size);
    piece.fit = Image::Fit::Stretch;
    piece.color = kShadeColor.WithAlpha(0.62f);
  };
  add("ui/spotlight", {}, Vec2(diameter));
  // With a diameter of 10, away is -25 and 25: the side squares begin 5 from the centre, and the
  // 10-wide strips fit between them, so no translucent pieces overlap.
  for (const float away : {-(diameter + kFar) / 2, (diameter + kFar) / 2}) {
    add("ui/white", {away, 0}, {kFar, kFar});
    add("ui/white", {0, away}, {diameter, kFar});
  }
  return overlay;
}

} // namespace zestova
