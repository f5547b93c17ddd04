/*
 * Puts either the hand or the arrow on the canvas and returns the room it takes up, which the
 * overlay keeps free of its panel. Showing one hides the other. Positions count from the middle of
 * the canvas with y upwards, so the edges lie at plus and minus half its size.
 */
#include "kitchen/service/tutorials/overlay/tutorial_pointer.h"

#include "engine/behaviour.h"
#include "engine/draw/view.h"
#include "engine/motion/animator.h"

namespace zestova {

namespace {

constexpr Vec2 kHandReach{115, 120};
constexpr float kArrowGap = 52;
/// Nearer than this to the screen's edge there is no room for the arrow, or other controls are in its way.
constexpr float kCrowdedTop = 130, kCrowdedLeft = 20;

} // namespace

TutorialPointer::TutorialPointer(Object& hand, Object& arrow) : hand_(hand), arrow_(arrow) {}

Rect TutorialPointer::PointHand(Vec2 tip) {
  const Vec2 edge = Game().View().CanvasSize() / 2.f;
  // The hand hangs to the right of and below its tip unless that would cross an edge. On a canvas
  // 1920 wide, a tip at x 900 would reach 1015, past 960, so the hand is mirrored to the left.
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
  // Multiplying by side leaves an offset along one axis. Above an area 200 high, the arrow's
  // middle is 100 + 52 = 152 over the area's centre.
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

} // namespace zestova
