#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <string_view>

namespace zestova {

class Particles;

/// Spreads the shown children evenly around the middle, closer together if the row has a width that they would not fit.
void CentreShownChildren(const Object& row, float step);

/// Keeps the shown children of its object spread in that way.
class CentredRow : public Component {
public:
  explicit CentredRow(float step) : step_(step) {}

  void OnAnimate() override;

private:
  float step_;
};

/// A caption between two rules.
void AddHeading(Object& parent, std::string_view text, Vec2 at, float width);

/// Twinkles that fly out of the object at each Play.
Particles& AddTwinkleBurst(Object& parent);
/// A card of the given sprite with turning rays and a breathing picture. Returns the picture's object.
Object& AddShowpiece(Object& parent, std::string_view card, std::string_view picture, Vec2 at, Vec2 size);

} // namespace zestova
