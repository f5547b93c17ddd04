/*
 * Steps the game by a fixed sixtieth of a second on a clock that moves only when the driver
 * advances it. Input, absences and screen changes are handed to the game and followed by frames,
 * all of which go through Frame. That is also where a quit requested by the run is noticed, after
 * which no more steps are taken.
 */
#include "drive/driver.h"

#include "data/campaign/prepare_level.h"
#include "data/campaign/selection.h"
#include "data/screen_names.h"
#include "drive/own_time.h"
#include "engine/core/aside.h"
#include "engine/draw/capture.h"
#include "engine/input/input.h"
#include "engine/scene/screens.h"
#include "platform/platform.h"

#include <chrono>
#include <cmath>
#include <fmt/core.h>
#include <fstream>
#include <thread>

namespace zestova {
namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr int kDragFrames = 12;
/// A finger that rests before it lifts leaves a list where it is, instead of flicking it.
constexpr int kDragRestFrames = 6;

} // namespace

// clock_ is declared before game_, so it exists before the game that is given it and outlives it.
Driver::Driver(const GameSetup& setup, DateTime date, Speaker* speaker) : clock_(date), game_(setup, clock_, speaker) {}

Run& Driver::Launched() {
  game_.Launch();
  return CurrentRun();
}

// Does not launch the game, so asking for the screen leaves the save open to preparation.
std::string_view Driver::ScreenName() {
  return game_.IsLaunched() ? CurrentRun().Screens().Current() : kBootScreen;
}

void Driver::Frame() {
  if (hasQuit_) return;
  Run& run = Launched();
  if (run.Shared<Platform>().http->IsBusy() || IsAnyWorkAside()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
  }
  clock_.Advance(kFrameSeconds);
  // Setting longestStepMs to 0 starts the timing, as a step only replaces a value that it exceeds.
  if (longestStepMs) {
    const OwnTime step;
    run.Step(float(kFrameSeconds));
    if (const double taken = step.Milliseconds(); taken > *longestStepMs) {
      longestStepMs = taken;
      longestStep = step.Account();
    }
  } else {
    run.Step(float(kFrameSeconds));
  }
  if (run.QuitRequested()) Quit();
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  Launched();
  // The condition is tested before the count, so it gets a last look after the final frame, and
  // once even with a limit of 0. A limit of 2.5 seconds allows 150 frames.
  for (long frames = std::lround(limitSeconds * kFramesPerSecond); !condition(); --frames) {
    if (frames <= 0 || hasQuit_) return false;
    Frame();
  }
  return true;
}

void Driver::Press(Vec2 pixel) {
  Launched().Input().QueueMove(pixel);
  Launched().Input().QueuePress(pixel);
  Frame();
}

void Driver::Release(Vec2 pixel) {
  Launched().Input().QueueRelease(pixel);
  Frame();
}

void Driver::Tap(Vec2 pixel) {
  Press(pixel);
  Release(pixel);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Press(from);
  for (int frame = 1; frame <= kDragFrames + kDragRestFrames; ++frame) {
    // Frame 6 is halfway, and frames 12 to 18 all stay at the end point because the fraction is
    // capped at 1.
    CurrentRun().Input().QueueMove(from + (to - from) * std::min(float(frame) / kDragFrames, 1.f));
    Frame();
  }
  Release(to);
}

void Driver::Back() {
  for (const bool down : {true, false}) {
    Launched().Input().QueueKey(Keyboard::Back, down);
    Frame();
  }
}

void Driver::Away(double seconds) {
  Launched().SetApplicationPaused(true);
  // No frame runs between pause and resume, so the whole absence passes in one jump.
  clock_.Advance(seconds);
  CurrentRun().SetApplicationPaused(false);
  Frame();
}

void Driver::Open(std::string_view screen) {
  game_.Open(screen);
  Frame();
}

void Driver::OpenLevel(int restaurant, int level) {
  game_.WarmUp();
  if (!SelectAndPrepareLevel(CurrentRun(), restaurant, level)) {
    throw std::runtime_error(fmt::format("restaurant {} has no level {}", restaurant, level));
  }
  // A level that is left for another may have been paused.
  CurrentRun().time.scale = 1;
  Open(CurrentRun().Shared<Selection>().selectedResScene);
}

void Driver::Shot(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  // Flushed before the check, as a write error may show only once the buffer is written out.
  out << EncodePng(CaptureScreen(Launched())) << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

bool Driver::Quit() {
  // Frame may have quit already. The exchange lets the game's own Quit run once, and later calls
  // return its stored result.
  if (!std::exchange(hasQuit_, true)) savedAll_ = game_.Quit();
  return savedAll_;
}

} // namespace zestova
