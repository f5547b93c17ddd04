#pragma once

#include "engine/behaviour.h"
#include "engine/core/wall_clock.h"
#include "engine/draw/view.h"
#include "engine/input/input.h"

#include <cmath>
#include <gmock/gmock.h>

namespace zestova {

/// A run with nothing of the game in it, in a window whose pixels are canvas units.
class BareRun : public testing::Test {
protected:
  void TearDown() override {
    EXPECT_EQ(run.faults.List().size(), expectedFaults) << testing::PrintToString(run.faults.List());
  }

  void Wait(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) Step();
  }
  void Step() { run.Step(1.f / 60); }
  Vec2 Pixel(Vec2 canvasPoint) const { return run.View().ToWindow(Space::Canvas)(canvasPoint); }
  void Drag(Vec2 from, Vec2 to) {
    run.Input().QueuePress(Pixel(from));
    Step();
    run.Input().QueueRelease(Pixel(to));
    Step();
  }
  void Tap(Vec2 point) { Drag(point, point); }

  VirtualClock clock{DateTime()};
  zestova::Run run{{.clock = clock, .windowSize = kCanvasSize}};
  std::size_t expectedFaults = 0;
};

} // namespace zestova
