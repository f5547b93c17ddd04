/*
 * Turns a named sprite into textured quads, handed to a Brush. Draw takes the picture's place from
 * Area and then chooses one quad, nine slices or a fan of triangles. The sprite is looked up by
 * name when first needed and kept until the name changes. DrawSliced and DrawRadial use it
 * unchecked, relying on Draw to have resolved it.
 */
#include "engine/draw/image.h"

#include "engine/draw/art.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/view.h"
#include "engine/scene/run.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zestova {

namespace {

/// The texture's point for a point of the picture, given in fractions from its bottom left.
Vec2 UvAt(const Sprite& sprite, Vec2 fraction) {
  return sprite.uv.min + sprite.uv.Size() * Vec2(fraction.x, 1 - fraction.y);
}

Rect UvOf(const Sprite& sprite, Vec2 low, Vec2 high) {
  // A texture's min is its top left, so the upper y of the picture goes with the lower corner of
  // the uv.
  return {UvAt(sprite, {low.x, high.y}), UvAt(sprite, {high.x, low.y})};
}

} // namespace

void Image::SetSprite(std::string_view name) {
  if (name == name_) return;
  name_ = name;
  sprite_ = nullptr;
  Resolved();
}

void Image::SetFill(float amount) {
  // std::clamp would let a NaN through, so it is turned into 0 first.
  fill_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.f, 1.f);
}

void Image::OnCreated() {
  Resolved();
}

const Sprite* Image::Resolved() {
  // A name that was not found is looked up again at each call, so a sprite adopted later still
  // appears.
  if (!sprite_ && !name_.empty()) sprite_ = Game().Art().Get(name_);
  return sprite_;
}

Rect Image::Area() {
  if (!Resolved()) return {};
  const Vec2 room = Self().RectSize();
  if (room == Vec2()) {
    const float unit = UnitsPerArtPixel(Self().InSpace());
    return {sprite_->box.min * unit, sprite_->box.max * unit};
  }
  if (sprite_->slice || fit == Fit::Stretch) return Rect::Around({}, room);
  // A square sprite of 100 in a room of 200 by 100 has zooms 2 and 1: Contain takes 1 and fits
  // inside, Cover takes 2 and runs over the room.
  const Vec2 zoom = room / sprite_->box.Size();
  return Rect::Around({},
                      sprite_->box.Size() * (fit == Fit::Cover ? std::max(zoom.x, zoom.y) : std::min(zoom.x, zoom.y)));
}

void Image::Draw(const Brush& plain) {
  if (!Resolved() || fill_ <= 0) return;
  Brush brush = plain;
  brush.additive = additive;
  const Rect whole = Area();
  // A full radial picture needs no fan and takes the ordinary path below, slices included.
  if (fillMode == Fill::Radial && fill_ < 1) return DrawRadial(brush, whole);

  const Vec2 shown = fillMode == Fill::FromBottom ? Vec2(1, fill_) : Vec2(fill_, 1);
  const Rect area{whole.min, whole.min + whole.Size() * shown};
  if (sprite_->slice) return DrawSliced(brush, whole, area);
  // Area and uv are cut by the same share, so a partial fill crops the picture instead of
  // squeezing it.
  brush.Draw(*sprite_->texture, area, UvOf(*sprite_, {}, shown), color);
}

// A strip with caps at two ends only, such as a button, scales as a whole with its thickness.
void Image::DrawSliced(const Brush& brush, const Rect& whole, const Rect& area) const {
  const Rect& edges = *sprite_->slice;
  const Vec2 source = sprite_->box.Size();
  const Vec2 caps = edges.min + edges.max;
  float zoom =
      std::min({brush.artPixel, whole.Size().x / std::max(caps.x, 1.f), whole.Size().y / std::max(caps.y, 1.f)});
  if (caps.y == 0) zoom = whole.Size().y / source.y;
  if (caps.x == 0) zoom = whole.Size().x / source.x;
  // Caps shrink further when a partial fill is narrower than they are: caps of 40 in an area of 10
  // get 0.25 and meet without crossing. The floor of 1 avoids dividing by zero.
  const Vec2 squeezed{std::min(zoom, area.Size().x / std::max(caps.x, 1.f)),
                      std::min(zoom, area.Size().y / std::max(caps.y, 1.f))};

  const std::array at{area.min, area.min + edges.min * squeezed, area.max - edges.max * squeezed, area.max};
  const std::array from{Vec2(0), edges.min / source, 1.f - edges.max / source, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Slices without width or height, as where an edge is 0, are dropped by Brush::Draw.
      brush.Draw(*sprite_->texture, Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
                 UvOf(*sprite_, {from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}), color);
    }
  }
}

// One triangle for each eighth of a turn, from the middle to the picture's edge.
void Image::DrawRadial(const Brush& brush, const Rect& area) const {
  const auto edgeAt = [](float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger part pushes the direction out to the square's edge: an eighth of a
    // turn lands on the top right corner. Every eighth ends at a corner or mid-side, so each
    // triangle's outer side is straight.
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  // A fill of 0.3 is 2.4 eighths: three triangles, the last ending at 0.3 of a turn.
  for (int eighth = 0; float(eighth) < fill_ * 8; ++eighth) {
    const Vec2 end = edgeAt(std::min(float(eighth + 1) / 8, fill_));
    // The end is doubled to make a quad of a triangle. The repeat comes last because the software
    // painter takes its mapping from the first three corners.
    const std::array points{Vec2(0.5f), edgeAt(float(eighth) / 8), end, end};
    std::array<Vec2, 4> corners, uv;
    for (int i = 0; i < 4; ++i) {
      corners[i] = area.min + area.Size() * points[i];
      uv[i] = UvAt(*sprite_, points[i]);
    }
    brush.Draw(*sprite_->texture, corners, uv, color);
  }
}

} // namespace zestova
