/*
 * Works out where an object stands, from its parent's rectangle up to the canvas. ToSpace
 * multiplies the resting transforms from the root down, and the global and canvas queries build on
 * it. Flourishes enter DrawnTransform alone, so a punch does not shift those results.
 */
#include "engine/scene/object.h"

#include "engine/draw/image.h"
#include "engine/draw/view.h"
#include "engine/scene/run.h"

namespace zestova {

namespace {

Transform ParentToSpace(const Object& object) {
  return object.Parent() ? object.Parent()->ToSpace() : Transform();
}

Transform SpaceToCanvas(const Object& object) {
  if (object.InSpace() == Space::Canvas) return {};
  const View& view = object.Game().View();
  // Right to left: world to window, then window to canvas.
  return view.ToWindow(Space::Canvas).Inverse() * view.ToWindow(Space::World);
}

} // namespace

Object& Object::Anchor(Vec2 point) {
  anchor = point;
  return *this;
}

Object& Object::Place(Vec2 at) {
  position = Vec3(at, position.z);
  return *this;
}

Vec2 Object::AnchorPoint() const {
  // Anchors run from -1 to 1 across the parent, hence the half: {1, 1} in a 200 x 100 parent gives
  // (100, 50).
  return parent_ && anchor != Vec2() ? anchor * parent_->RectSize() / 2.f : Vec2();
}

Rect Object::Bounds() const {
  const Vec2 rect = RectSize();
  Image* image = rect == Vec2() ? Get<Image>() : nullptr;
  return image ? image->Area() : Rect::Around({}, rect);
}

Transform Object::RestingTransform() const {
  return Transform::From(AnchorPoint() + Vec2(position), scale, rotation);
}

Transform Object::DrawnTransform() const {
  return Transform::From(AnchorPoint() + Vec2(position) + flourish.offset + flourish.punchOffset,
                         scale * (1.f + flourish.punchScale), rotation + flourish.punchRotation);
}

Transform Object::ToSpace() const {
  return ParentToSpace(*this) * RestingTransform();
}

Vec2 Object::GlobalPosition() const {
  return ToSpace().origin;
}

void Object::SetGlobalPosition(Vec2 point) {
  // The reverse of ToSpace: the anchor point is taken off because RestingTransform adds it again.
  Place(ParentToSpace(*this).Inverse()(point) - AnchorPoint());
}

Vec2 Object::CanvasPosition() const {
  return SpaceToCanvas(*this)(GlobalPosition());
}

Rect Object::CanvasBounds() const {
  return (SpaceToCanvas(*this) * ToSpace())(Bounds());
}

} // namespace zestova
