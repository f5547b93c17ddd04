/*
 * Builds the pointer object with a hidden hand and a hidden arrow, each with its own looping
 * animation. The tracks move the pictures inside, not the hand and arrow objects, because
 * TutorialPointer sets the scale of the one and the rotation of the other.
 */
#include "kitchen/service/tutorials/overlay/tutorial_pointer.h"

#include "engine/kit/kit.h"
#include "engine/motion/animator.h"

namespace zestova {
namespace {

Object& AddHand(Object& pointer) {
  Object& hand = pointer.AddChild("Hand").Hide();
  Object& glow = AddImage(hand, "ui/glow", {}, Vec2(130)).Self();
  Object& glove = AddImage(hand, "ui/hand").Self();
  // One tap lasts 0.9 s: the glove comes in by 0.35 s, is smallest at 0.42 s and then draws back.
  // The glow has faded by 0.85 s, and the glove's first and last keys match, so the loop does not
  // jump.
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
  Object& picture = AddImage(arrow, "ui/arrow", {}, Vec2(TutorialPointer::kArrowSize)).Self();
  AnimateWhenShown(arrow, "Bob", Clock::Real)
      .Track(picture, Property::OffsetY, {{0, 10}, {0.45f, -8}, {0.9f, 10}})
      .Loop();
  return arrow;
}

} // namespace

TutorialPointer& AddTutorialPointer(Object& parent) {
  Object& pointer = parent.AddChild("TutChalk");
  return pointer.Add<TutorialPointer>(AddHand(pointer), AddArrow(pointer));
}

} // namespace zestova
