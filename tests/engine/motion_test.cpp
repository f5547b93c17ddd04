/*
 * Runs tweens and an animator over simulated frames and checks where objects come to rest.
 */
#include "engine/bare_run.h"
#include "engine/motion/animator.h"

namespace zestova {
namespace {

using Motion = BareRun;

TEST_F(Motion, APunchAskedForEveryFrameNeverDriftsAndEndsAtRest) {
  Object& plate = run.World().AddChild("plate", {2, 3});
  float highest = 0;
  for (int frame = 0; frame < 500; ++frame) {
    PunchPosition(plate, {0, 0.4f}, 2);
    Step();
    highest = std::max(highest, plate.DrawnTransform().origin.y);
  }
  EXPECT_GT(highest, 3.1f);
  // Rest is at 3 and one punch reaches 0.4, so 3.4 is the ceiling; 500 punches that added up would
  // pass it.
  EXPECT_LE(highest, 3.4f);
  Wait(2);
  EXPECT_EQ(plate.DrawnTransform().origin, Vec2(2, 3));
}

TEST_F(Motion, ANewMoveReplacesTheRunningOne) {
  Object& tray = run.World().AddChild("tray", {1, 1});
  tray.scale = {2, 2};
  Object& dish = tray.AddChild("dish");
  MoveTo(dish, {9, 9}, 3);
  Wait(0.5f);
  MoveTo(dish, {-3, 5}, 0.2f);
  Wait(1);
  // The target is a global position: under a tray at (1, 1) with scale 2, the dish ends at (-2, 2)
  // locally.
  EXPECT_EQ(dish.GlobalPosition(), Vec2(-3, 5));
}

TEST_F(Motion, AStateEndsOnItsLastKeyWithOneEventAndAMissingOneIsAFault) {
  Object& panel = run.Canvas().AddChild("panel");
  Animator& animator = panel.Add<Animator>(Clock::Real);
  int ends = 0;
  animator.State("Open").Track(panel, Property::Scale, {{0, 0}, {0.3f, 2, Ease::OutBack}}).OnEnd(panel, [&] {
    ++ends;
  });
  animator.PlayWhenShown("Open");
  // Game time stands still, so only the animator's real clock can bring the state to its end.
  run.time.scale = 0;
  Wait(1);
  EXPECT_EQ(panel.scale, Vec2(2));
  EXPECT_EQ(ends, 1);

  animator.Play("Shut");
  expectedFaults = 1;
}

} // namespace
} // namespace zestova
