/*
 * Plays a level by doing what the tutorial's hints ask, and checks that the speech bubble covers
 * nothing the player needs. Begin must come first, as it prepares and opens the level. Follow then
 * goes from step to step: it waits for the text, checks the bubble's place, taps through
 * TapAsAsked and waits for the step to change.
 */
#include "support/tutorial_level.h"

#include "data/campaign/prepare_level.h"
#include "data/screen_names.h"
#include "engine/draw/view.h"
#include "kitchen/service/tutorials/overlay/tutorial_overlay.h"
#include "kitchen/service/tutorials/places.h"

namespace zestova {

void TutorialLevel::Begin(int restaurant, int level) {
  OpenEmptyScreen();
  if (!SelectAndPrepareLevel(Game(), restaurant, level)) throw std::runtime_error("no such level");
  Open(resSceneNames.at(restaurant));
}

void TutorialLevel::SkipFirstLevel() {
  for (const char* flag : {"DirectedGamePlay", "isResTutorialCompleted6", "CheckForTutorial"})
    Prefs().SetFlag(flag, true);
}

TutorialOverlay& TutorialLevel::Overlay() {
  return *Instance<TutorialOverlay>();
}

void TutorialLevel::WaitForStep(int step, double limitSeconds) {
  WaitUntil([&] { return Tutorial().IsAtStep(step) && Shown("TutTxt"); }, limitSeconds);
  Wait(0.5);
}

void TutorialLevel::TapAsAsked() {
  const int step = Tutorial().tutorialID;
  // The tutorial may move on during this wait. The step noted before it shows whether a tap is
  // still due; without that check, the place to tap could be empty or belong to the next hint.
  WaitUntil([&] { return Overlay().AsksForTapAt() || !Tutorial().IsAtStep(step); }, 40);
  if (!Tutorial().IsAtStep(step)) return;
  TapAt(Game().View().ToWindow(Space::Canvas)(*Overlay().AsksForTapAt()));
}

std::vector<int> TutorialLevel::Follow() {
  std::vector<int> steps;
  WaitUntil([&] { return Tutorial().isTutorialActive; });
  while (Tutorial().isTutorialActive) {
    const int step = steps.emplace_back(Tutorial().tutorialID);
    WaitUntil([&] { return Shown("TutTxt"); });
    Wait(0.4);
    // The step ended by itself during the wait. It stays in the list, and the loop takes up the
    // next one.
    if (!Tutorial().IsAtStep(step)) continue;
    ExpectHintIsInTheClear();
    TapAsAsked();
    WaitUntil([&] { return !Tutorial().IsAtStep(step); }, 3);
  }
  return steps;
}

void TutorialLevel::ExpectHintIsInTheClear() {
  SCOPED_TRACE(TextOf("TutTxt"));
  const Rect speech = Require("TutMain/Speech").CanvasBounds();
  // The bubble equals its own overlap with the canvas only if no part of it sticks out.
  EXPECT_EQ(speech.Intersection(Rect::Around({}, Game().View().CanvasSize())), speech);
  if (!Shown("PausePopup")) {
    EXPECT_TRUE(speech.Intersection(DiningRowOnCanvas(Game())).Empty());
  }
  if (const Object* hand = Find("TutChalk/Hand")) {
    EXPECT_TRUE(speech.Intersection(Rect::Around(hand->CanvasPosition(), Vec2(70))).Empty());
  }
}

void TutorialLevel::TapAtRandom(Random& random, int taps) {
  for (int tap = 0; tap < taps && Overlay().IsInTheWay(); ++tap) {
    // The upper 15% of the window is left out to spare the pause button: in a window 360 high, no
    // tap has a y under 54.
    const Vec2 pixel = windowSize * Vec2(random.Fraction(), random.Range(0.15f, 1.f));
    TapAt(pixel);
    if (random.Range(0, 3) == 0) TapAt(pixel);
    Wait(random.Range(0.f, 0.08f));
  }
}

void TutorialLevel::ExpectLevelGoesOn() {
  Wait(1.5);
  EXPECT_FALSE(Tutorial().isTutorialActive);
  EXPECT_FALSE(Overlay().IsInTheWay());
  EXPECT_FALSE(Shown("TutTxt"));
  EXPECT_EQ(Game().time.scale, 1);
}

} // namespace zestova
