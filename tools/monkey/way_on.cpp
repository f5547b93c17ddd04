/*
 * Finds what a tap would reach on the screen as it stands, and tells a passing wait from a dead
 * end. WaitForAWayOn looks, lets a little game time pass and looks again, until nothing is stuck
 * or its patience runs out; the exception then carries the latest reason.
 */
#include "monkey/way_on.h"

#include "drive/driver.h"
#include "engine/audio/mixer.h"
#include "engine/draw/stage.h"
#include "engine/draw/view.h"
#include "engine/kit/popup.h"
#include "engine/widgets/button.h"
#include "kitchen/service/tutorials/overlay/tutorial_overlay.h"

namespace zestova {
namespace {

/// Longer than the loading overlay and a rewarded clip.
constexpr double kLongestWait = 40, kSecondsPerLook = 0.25;

bool SomethingHoldsTheGame(Run& run) {
  const Handle<TutorialOverlay> tutorial = run.Instance<TutorialOverlay>();
  return !run.FindAll<Popup>().empty() || (tutorial && tutorial->IsInTheWay());
}

const char* WhatIsStuck(Run& run, const std::vector<Target>& targets) {
  if (targets.empty()) return "There is nothing to tap";
  if (run.time.scale == 0 && !SomethingHoldsTheGame(run)) return "Time is left standing still";
  if (run.Mixer().MasterVolume() == 0 && !SomethingHoldsTheGame(run)) return "The sound is left muted";
  return nullptr;
}

} // namespace

std::vector<Target> TargetsInReach(Run& run) {
  Stage stage;
  stage.Arrange(run);
  std::vector<Target> targets;
  for (const Placed& placed : stage.BackToFront()) {
    const TapArea* area = placed.object->Get<TapArea>();
    const Button* button = placed.object->Get<Button>();
    if (!area || (button && !button->IsInteractable())) continue;
    // Only the visible part counts, and its centre is the pixel to tap. An area from -100 to 60
    // across is tapped at 30.
    const Rect inView = placed.toWindow(area->Area()).Intersection(placed.clip).Intersection(run.View().Screen());
    // Whatever lies on top at that pixel would take the tap, so a covered area is left out.
    if (!inView.Empty() && stage.Pick(inView.Centre()) == area)
      targets.push_back({placed.object->Path(), inView.Centre()});
  }
  return targets;
}

std::vector<Target> WaitForAWayOn(Driver& driver) {
  Run& run = driver.Launched();
  for (double waited = 0; !driver.HasQuit(); waited += kSecondsPerLook) {
    std::vector<Target> targets = TargetsInReach(run);
    const char* stuck = WhatIsStuck(run, targets);
    if (!stuck) return targets;
    if (waited > kLongestWait) throw std::runtime_error(stuck);
    driver.Wait(kSecondsPerLook);
  }
  // Reached only when the game has quit, which is no error here.
  return {};
}

} // namespace zestova
