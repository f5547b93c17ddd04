/*
 * Places a kitchen's stations under one root and its dials under another, and trims the stations'
 * tap areas against each other. TakeTaps records each area in a list, and ShareOutTaps works on
 * that list alone, so it has to come after the last station. Positions must be final by then too,
 * because the trimming compares areas in world coordinates.
 */
#include "kitchen/screens/worktop.h"

#include "engine/draw/art.h"
#include "engine/draw/image.h"
#include "engine/draw/view.h"
#include "engine/input/tap_area.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "kitchen/open_kitchen.h"
#include "level/seats.h"
#include "level/world_layers.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr Vec2 kFingertip = Vec2(120, 120) * kWorldUnitsPerArtPixel;
constexpr float kOvenLightSeconds = 0.5f;

/// Moves the facing edges of two overlapping areas to halfway between their stations, the way that costs less.
void Separate(TapArea& first, TapArea& second) {
  const Vec2 firstAt = first.Self().GlobalPosition(), secondAt = second.Self().GlobalPosition();
  const Rect a{first.area->min + firstAt, first.area->max + firstAt};
  const Rect b{second.area->min + secondAt, second.area->max + secondAt};
  const Rect overlap = a.Intersection(b);
  if (overlap.Empty()) return;

  // The overlap as a part of both sizes together. Two areas of 2 by 2 that overlap by 0.5 across
  // and 1 upwards give 0.125 and 0.25, so they are cut across x, where less is lost.
  const Vec2 share = overlap.Size() / (a.Size() + b.Size());
  const int axis = share.x < share.y ? 0 : 1;
  // An area need not be centred on its station, so the halfway point can miss the overlap.
  // Stations at 0 and 3 with an overlap from 1 to 1.4 get their border at 1.4, not 1.5. Without
  // the clamp, one area would grow.
  const float border = std::clamp((firstAt[axis] + secondAt[axis]) / 2, overlap.min[axis], overlap.max[axis]);
  const bool firstIsLower = a.Centre()[axis] < b.Centre()[axis];
  (firstIsLower ? first.area->max : first.area->min)[axis] = border - firstAt[axis];
  (firstIsLower ? second.area->min : second.area->max)[axis] = border - secondAt[axis];
}

/// A ware that stands close under a seat leaves the counter to that seat's coin pile.
void KeepOffCoinPiles(TapArea& station) {
  constexpr Vec2 kPileSize = Vec2(190, 100) * kWorldUnitsPerArtPixel;
  const Vec2 at = station.Self().GlobalPosition();
  for (const Vec2 seat : kSeatPositions) {
    // Measured from the station, as its tap area is, so that the two can be compared directly.
    const Rect pile = Rect::Around(seat - at, kPileSize);
    // Gives up the top edge only. An area that reaches up to 1.2 and meets a pile whose underside
    // is at 0.9 ends at 0.9, at its full width.
    if (!pile.Intersection(*station.area).Empty()) station.area->max.y = pile.min.y;
  }
}

} // namespace

Worktop::Worktop(Run& run, const KitchenLayout& kitchenLayout)
    : layout(kitchenLayout), kitchen(run.Shared<OpenKitchen>()), root_(run.World().AddChild("Stations")),
      timers_(run.World().AddChild("TimerHolderCanvas").AddChild("Timers")) {
  root_.layer = layer::kStations;
  timers_.layer = layer::kStations + 1;
}

Object& Worktop::Stand(std::string name, Vec2 at) {
  Object& station = root_.AddChild(std::move(name), at);
  // Depth is taken from the height once, here. A station that is moved later keeps its old depth
  // unless that is set too.
  station.position.z = at.y;
  return station;
}

Object& Worktop::Stand(std::string name, Vec2 at, std::string_view role) {
  Object& station = Stand(std::move(name), at);
  station.Add<Image>(kitchen.SpriteFor(role));
  return station;
}

Image& Worktop::AddPicture(Object& parent, std::string name, std::string_view role) const {
  return parent.AddChild(std::move(name)).Add<Image>(role.empty() ? "" : kitchen.SpriteFor(role));
}

void Worktop::AddPlaceMark(Object& place, std::string_view role) const {
  AddPicture(place, "PlaceMark", role).color = Color::Hex(0x4a2112, 0.22f);
}

Object& Worktop::AddBusyLook(Object& station, const std::string& role) const {
  Image& picture = AddPicture(station, "Busy", role);
  Object& look = picture.Self().Hide();
  Animator& animator = look.Add<Animator>();
  Animation& flicker = animator.State("Flicker").Loop();
  // The second picture is optional. For "side-machine-busy" it is "side-machine-busy-2", and the
  // two take turns. Without it, the one picture pulses between full and 0.7 alpha.
  if (const std::string second = kitchen.SpriteFor(role + "-2"); look.Game().Art().Has(second)) {
    flicker.Frames(picture, {picture.SpriteName(), second}, kOvenLightSeconds);
  } else {
    flicker.Track(look, Property::Alpha, {{0, 1}, {0.14f, 0.7f}, {0.3f, 1}, {0.4f, 0.84f}, {0.56f, 1}});
  }
  animator.PlayWhenShown("Flicker");
  return look;
}

TimerBar& Worktop::AddDial(std::string name, Vec2 at, Dial dial) {
  return AddTimerBar(timers_, std::move(name), at, dial);
}

void Worktop::TakeTaps(Object& station, std::string_view role) {
  // The least area, centred on the station. The union can only enlarge it: a centred picture of 90
  // by 200 art pixels gives 120 by 200. If the sprite is not found, the fingertip alone remains.
  Rect area = Rect::Around({}, kFingertip);
  if (const Sprite* sprite = station.Game().Art().Get(kitchen.SpriteFor(role))) {
    area = area.Union({sprite->box.min * kWorldUnitsPerArtPixel, sprite->box.max * kWorldUnitsPerArtPixel});
  }
  tapAreas_.push_back(&station.Add<TapArea>(area));
}

void Worktop::ShareOutTaps() {
  // Handles each pair once: for three areas 1-2, 1-3 and 2-3. A trim changes the areas themselves,
  // so later pairs work with what earlier ones have left.
  for (auto first = tapAreas_.begin(); first != tapAreas_.end(); ++first) {
    KeepOffCoinPiles(**first);
    for (auto second = first + 1; second != tapAreas_.end(); ++second) Separate(**first, **second);
  }
}

} // namespace zestova
