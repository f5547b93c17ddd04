/*
 * Draws the shade of a tutorial with up to two soft-edged holes in it. Aim moves the holes a
 * little closer to what is to be lit, and Draw paints the shade around wherever they have got to.
 * main_ and second_ carry the holes from one call to the next, so Aim has to be called repeatedly
 * for them to glide.
 */
#include "kitchen/service/tutorials/overlay/spotlight.h"

#include "engine/draw/art.h"
#include "engine/draw/draw_list.h"
#include "engine/kit/kit.h"
#include "engine/scene/run.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace zestova {

namespace {

constexpr Rect kEverywhere{{-4000, -4000}, {4000, 4000}};
/// From what is lit to where the shade is solid, and the radius of a hole's corners there.
constexpr float kSoftEdge = 40, kCornerRadius = 120;
constexpr float kGlideRate = 14, kOpeningSlack = 70;
/// The part of the picture, from its middle, that reaches solid shade.
constexpr float kPictureReach = 0.45f;

Rect Grown(const Rect& rect, float margin) {
  return {rect.min - margin, rect.max + margin};
}

/// Cuts the canvas in two through the gap between two holes.
std::array<Rect, 2> ShareCanvas(const Rect& first, const Rect& second) {
  // With x ranges 0 to 100 and 200 to 300 the gap is 100 and the border 200 - 50 = 150. Where the
  // holes overlap the gap is negative, and the border falls in the middle of the overlap.
  const Vec2 gap = glm::max(first.min, second.min) - glm::min(first.max, second.max);
  const int axis = gap.x > gap.y ? 0 : 1;
  const float border = std::max(first.min[axis], second.min[axis]) - gap[axis] / 2;
  Rect low = kEverywhere, high = kEverywhere;
  low.max[axis] = high.min[axis] = border;
  // The halves come back in the order of the arguments, whichever hole lies lower.
  return first.Centre()[axis] < second.Centre()[axis] ? std::array{low, high} : std::array{high, low};
}

} // namespace

void Spotlight::Aim(std::optional<Rect> main, std::optional<Rect> second) {
  Glide(main_, main);
  Glide(second_, second);
}

void Spotlight::Restart() {
  main_ = second_ = std::nullopt;
}

// A missing goal removes the hole at once. A new hole opens wider than wanted and closes in. The
// exponential keeps the speed independent of the frame rate: at 1/60 s the share is 1 - exp(-14 /
// 60), about 0.21 of the way left.
void Spotlight::Glide(std::optional<Rect>& hole, const std::optional<Rect>& goal) const {
  if (!goal) return hole.reset();
  const Rect wanted = Grown(*goal, kSoftEdge);
  if (!hole) hole = Grown(wanted, kOpeningSlack);
  const float share = 1 - std::exp(-kGlideRate * Time().realDelta);
  hole->min += (wanted.min - hole->min) * share;
  hole->max += (wanted.max - hole->max) * share;
}

void Spotlight::Draw(const Brush& brush) {
  if (main_ && second_) {
    const auto [mainSide, secondSide] = ShareCanvas(*main_, *second_);
    DrawAround(brush, *main_, mainSide);
    DrawAround(brush, *second_, secondSide);
  } else {
    // Without any hole the default Rect has no size, so the inner cells are empty and the outer
    // ones shade everything.
    DrawAround(brush, main_.value_or(second_.value_or(Rect{})), kEverywhere);
  }
}

// The round picture's quarters make the corners; its middle lines and its rim are stretched over the rest.
void Spotlight::DrawAround(const Brush& brush, const Rect& hole, const Rect& within) const {
  const Sprite* sprite = Game().Art().Get("ui/spotlight");
  if (!sprite) return;
  // At most half the hole, or opposite corners would cross: a hole 140 wide gets corners of 70.
  const float corner = std::min({kCornerRadius, hole.Size().x / 2, hole.Size().y / 2});
  // Six borders make five cells each way, and kFrom has the picture's coordinate for each border.
  // Equal neighbours there stretch a single line of the picture: its rim for the outer cells, its
  // middle for the centre one.
  const std::array at{kEverywhere.min, hole.min, hole.min + corner, hole.max - corner, hole.max, kEverywhere.max};
  constexpr float kLow = 0.5f - kPictureReach, kHigh = 0.5f + kPictureReach;
  constexpr std::array kFrom{kLow, kLow, 0.5f, 0.5f, kHigh, kHigh};

  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const Rect cell{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      const Rect shown = cell.Intersection(within);
      // Also keeps cells without width or height from the division by cell.Size() below.
      if (shown.Empty()) continue;
      const auto uvAt = [&](Vec2 point) {
        const Vec2 from{kFrom[column], kFrom[row]}, to{kFrom[column + 1], kFrom[row + 1]};
        // Measured from the whole cell, not the visible part, so a cut at the border between two
        // holes doesn't squeeze the picture.
        return sprite->uv.min + sprite->uv.Size() * (from + (to - from) * (point - cell.min) / cell.Size());
      };
      brush.Draw(*sprite->texture, shown, {uvAt({shown.min.x, shown.max.y}), uvAt({shown.max.x, shown.min.y})},
                 kShadeColor);
    }
  }
}

} // namespace zestova
