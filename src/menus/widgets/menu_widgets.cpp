/*
 * Builds shared menu pieces under a given parent, each function returning the part that a caller
 * may go on to change, and makes the names of the building sprites.
 */
#include "menus/widgets/menu_widgets.h"

#include "engine/draw/particles.h"
#include "engine/kit/ornaments.h"

#include <fmt/format.h>

namespace zestova {

Button& AddMenuButton(Object& parent, std::string name, std::string_view icon, std::string_view caption, Vec2 corner,
                      Vec2 at, Hue hue) {
  Button& button = AddRoundButton(parent, std::move(name), icon, at, hue);
  button.Self().Anchor(corner);
  if (caption.empty()) return button;
  // The bar hangs from the button's face, and its text becomes the button's label. Without a
  // caption neither is made.
  button.label =
      AddLabel(AddImage(button.Face(), "ui/bar-back", {0, -44}, {112, 32}).Self(), caption, {0, 1}, 20, {100, 0});
  return button;
}

Image& AddBuildingCard(Object& parent, Vec2 at, Vec2 size) {
  Object& card = AddImage(parent, "ui/card", at, size).Self();
  // A card of 200 by 180 gets rays of 168 and a picture of 152 by 132.
  AddRays(card, {0, 4}, std::min(size.x, size.y) - 12);
  Image& building = AddImage(card, "", {0, 4}, size - 48.f);
  building.Self().name = "Building";
  return building;
}

std::string BuildingSprite(int restaurant, bool open) {
  // Restaurant 3 gives map/building-3 when open and map/building-3-closed when not.
  return fmt::format("map/building-{}{}", restaurant, open ? "" : "-closed");
}

Object& AddConfetti(Object& parent) {
  Object& confetti = parent.AddChild("Confetti", {0, 150});
  // After the first 50 pieces, 22 follow each second; with lives of 2 to 3 seconds, that keeps
  // some 44 to 66 falling.
  confetti.Add<Particles>(ParticleStyle{
      .sprites = ConfettiSprites(),
      .colors = {kGold, Color::Hex(0xff5a5a), Color::Hex(0x5cc428), Color::Hex(0x4fb4ff), Color::Hex(0xb48af0)},
      .burst = 50,
      .rate = 22,
      .life = {2, 3},
      .speed = {20, 110},
      .spin = {-200, 200},
      .area = {1300, 500},
      .gravity = {0, -110},
      .clock = Clock::Real});
  return confetti;
}

} // namespace zestova
