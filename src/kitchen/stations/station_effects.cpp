/*
 * Short motions and padlock pictures that stations put on their objects.
 */
#include "kitchen/stations/station_effects.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "level/world_layers.h"

namespace zestova {

void Punch::Play(Object& object) const {
  if (amount > 0) PunchScale(object, Vec2(amount), seconds);
}

void Fly(Object& picture, Vec2 target, float seconds, float scale) {
  // The layer stays raised after landing, until ReturnHome resets it.
  picture.layer = layer::kFlyingDishes;
  MoveTo(picture, target, seconds);
  ScaleTo(picture, Vec2(scale), seconds, Ease::In);
}

void ReturnHome(Object& picture) {
  picture.layer.reset();
  MoveTo(picture, picture.Parent()->GlobalPosition(), 0);
  // Starts at half size so that the picture visibly pops back to full size.
  picture.scale = Vec2(0.5f);
  ScaleTo(picture, Vec2(1), 0.2f, Ease::OutBack);
}

void Nudge(Object& station) {
  PunchScale(station, {0.05f, -0.07f}, 0.35f);
}

void AddPadlock(Object& place) {
  AddImage(place, "ui/lock", {0, 0.08f}, {0.46f, 0.46f}).Self().name = "Padlock";
}

void ShowAsLocked(Object& station) {
  constexpr float kFaded = 0.5f;
  station.alpha = kFaded;
  // The padlock is added to the parent, so the station's faded alpha does not apply to it.
  Object& padlock = AddImage(*station.Parent(), "ui/lock", Vec2(station.position), {0.55f, 0.55f}).Self();
  padlock.position.z = station.position.z - 0.1f;
}

} // namespace zestova
