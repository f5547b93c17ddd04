#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zestova {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

float Length(Vec2 vector);

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// Maps points from one plane to another: scale, turn, then shift.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  static Transform From(Vec2 position, Vec2 scale, float degrees);

  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  /// The upright rectangle around the mapped one.
  Rect operator()(const Rect& rect) const;
  Transform operator*(const Transform& inner) const;
  /// A flattened transform has no inverse; this one then maps every point to zero.
  Transform Inverse() const;
};

} // namespace zestova
