#include "kitchen/service/tutorials/overlay/tutorial_pointer.h"

#include "engine/draw/view.h"
#include "engine/kit/kit.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"

namespace zestova {

namespace {

constexpr Vec2 kHandReach{115, 120};
constexpr float kArrowSize = 90, kArrowGap = 52;
/// Nearer than this to the screen's edge there is no room for the arrow, or other controls are in its way.
constexpr float kCrowdedTop = 130, kCrowdedLeft = 20;

Object& AddHand(Object& pointer) {
  Object& hand = pointer.AddChild("Hand").Hide();
  Object& glow = AddImage(hand, "ui/glow", {}, Vec2(130)).Self();
  Object& glove = AddImage(hand, "ui/hand").Self();
  AnimateWhenShown(hand, "Tap", Clock::Real)
      .Track(glove, Property::OffsetX, {{0, 17}, {0.35f, 0}, {0.5f, 0}, {0.9f, 17}})
      .Track(glove, Property::OffsetY, {{0, -24}, {0.35f, 0}, {0.5f, 0}, {0.9f, -24}})
      .Track(glove, Property::Scale, {{0, 1}, {0.35f, 0.92f}, {0.42f, 0.86f}, {0.9f, 1}})
      .Track(glow, Property::Scale, {{0.35f, 0.3f}, {0.85f, 1.3f, Ease::Out}})
      .Track(glow, Property::Alpha, {{0.33f, 0}, {0.4f, 1}, {0.85f, 0}})
      .Loop();
  return hand;
}

Object& AddArrow(Object& pointer) {
  Object& arrow = pointer.AddChild("Arrow").Hide();
  Object& picture = AddImage(arrow, "ui/arrow", {}, Vec2(kArrowSize)).Self();
  AnimateWhenShown(arrow, "Bob", Clock::Real)
      .Track(picture, Property::OffsetY, {{0, 10}, {0.45f, -8}, {0.9f, 10}})
      .Loop();
  return arrow;
}

} // namespace

TutorialPointer::TutorialPointer(Object& hand, Object& arrow) : hand_(hand), arrow_(arrow) {}

Rect TutorialPointer::PointHand(Vec2 tip) {
  const Vec2 edge = Game().View().CanvasSize() / 2.f;
  const Vec2 flip{tip.x + kHandReach.x > edge.x ? -1 : 1, tip.y - kHandReach.y < -edge.y ? -1 : 1};
  arrow_->Hide();
  hand_->Show().scale = flip;
  Self().Place(tip);
  return Rect::Around(tip + kHandReach * flip * Vec2(0.5f, -0.5f), kHandReach);
}

Rect TutorialPointer::PointArrow(const Rect& area, float x) {
  const Vec2 edge = Game().View().CanvasSize() / 2.f;
  Vec2 side{0, 1};
  arrow_->rotation = 0;
  if (area.max.y > edge.y - kCrowdedTop) {
    side = {0, -1};
    arrow_->rotation = 180;
  } else if (area.min.x < kCrowdedLeft - edge.x && area.min.y > 0) {
    side = {1, 0};
    arrow_->rotation = -90;
  }
  hand_->Hide();
  arrow_->Show();
  const Vec2 at = Vec2(x, area.Centre().y) + side * (area.Size() / 2.f + kArrowGap);
  Self().Place(at);
  return Rect::Around(at, Vec2(kArrowSize));
}

void TutorialPointer::PutAway() {
  hand_->Hide();
  arrow_->Hide();
}

bool TutorialPointer::IsHandOut() const {
  return hand_->IsShown();
}

TutorialPointer& AddTutorialPointer(Object& parent) {
  Object& pointer = parent.AddChild("TutChalk");
  return pointer.Add<TutorialPointer>(AddHand(pointer), AddArrow(pointer));
}

} // namespace zestova
