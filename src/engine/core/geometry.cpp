/*
 * Computes rectangle overlaps and hulls, and builds, applies, composes and inverts planar
 * transforms held as two axis vectors and an origin.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zestova {

float Length(Vec2 vector) {
  return std::hypot(vector.x, vector.y);
}

Rect Rect::Intersection(const Rect& other) const {
  // Rectangles that do not meet give a max below the min: x spans 0..1 and 2..3 give 2..1, which
  // Empty() reports.
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Transform Transform::From(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const Vec2 right{std::cos(radians), std::sin(radians)};
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Transform::operator()(const Rect& rect) const {
  // The absolute values sum how far each mapped side reaches along x and y, so a turn or a
  // negative scale still gives a positive size.
  const Vec2 size = rect.Size();
  return Rect::Around((*this)(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Transform Transform::operator*(const Transform& inner) const {
  // The inner transform applies first; its axes are directions and skip the outer shift, while its
  // origin takes it.
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          (*this)(inner.origin)};
}

Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{}, {}, {}};
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The origin is still zero here, so this call applies only the inverted axes.
  inverse.origin = -inverse(origin);
  return inverse;
}

} // namespace zestova
