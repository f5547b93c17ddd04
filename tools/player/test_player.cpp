/*
 * Plays a level by repeating one step, Act, until a result popup shows, the limit passes or the
 * driver quits. A step closes a popup, answers a tutorial or cooks, in that order of precedence.
 * Taps go through one method that spends the pace's time around them, and the figures of the bell
 * are noted by a listener while the loop runs.
 */
#include "player/test_player.h"

#include "data/game_data.h"
#include "drive/driver.h"
#include "engine/draw/view.h"
#include "kitchen/service/tutorials/overlay/tutorial_overlay.h"
#include "level/controller/level_clock.h"
#include "level/controller/main_game_controller.h"
#include "level/targets.h"
#include "player/cook.h"
#include "player/kitchen_view.h"
#include "player/pointing.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr double kSecondsPerGlance = 0.1;
constexpr double kSecondsToRead = 0.4;
/// A press and a release take a frame each.
constexpr double kTapSeconds = 2.0 / Driver::kFramesPerSecond;
/// Even a slow player gets a double tap in before the kitchen forgets the first.
constexpr double kSlowestDoubleTap = 0.4;

int StarsOfWin(Run& run) {
  const std::array<int, 3>& thresholds = run.Shared<GameData>().StarsScore;
  const int score = MainTargetScore(run);
  // A win below thresholds[1] still earns one star, as thresholds[0] is not consulted.
  return score >= thresholds[2] ? 3 : score >= thresholds[1] ? 2 : 1;
}

} // namespace

std::optional<LevelOutcome> TestPlayer::Play(double limitSeconds) {
  Run& run = driver_.Launched();
  const std::vector<MainGameController*> controllers = run.FindAll<MainGameController>();
  if (controllers.empty()) throw std::runtime_error("no level is open");
  const Handle<MainGameController> level = controllers.front();

  LevelOutcome outcome;
  const auto noteTheBell = [&] {
    outcome.seconds = run.time.SinceScreenLoad();
    outcome.secondsLeft = std::max(level->parts.clock->TimeLeft(), 0);
    outcome.coins = run.Shared<LevelState>().totalMoneyMade;
  };
  struct : Referable {
  } listener;
  level->finished.Connect(listener, noteTheBell);
  // Covers a level that ended before the listener was connected, with the readings of this later
  // moment.
  if (level->HasEnded()) noteTheBell();

  for (const double end = run.time.realNow + limitSeconds; run.time.realNow < end && !driver_.HasQuit(); Act(run)) {
    if (!level->HasEnded()) continue;
    outcome.won = run.FindNamed("GameWinPopup(copy)") != nullptr;
    // The level can end before its popup exists, so the loop keeps acting until one of the two is
    // found.
    if (!outcome.won && !run.FindNamed("EndGamePopup(copy)")) continue;
    outcome.stars = outcome.won ? StarsOfWin(run) : 0;
    if (outcome.won) outcome.coins = run.Shared<LevelState>().totalMoneyMade;
    return outcome;
  }
  return std::nullopt;
}

void TestPlayer::Act(Run& run) {
  const std::uint64_t frame = run.time.frame;
  const TutorialOverlay& tutorial = *run.Instance<TutorialOverlay>();
  if (const std::optional<Vec2> decline = run.time.scale == 0 ? PopupCloseButton(run) : std::nullopt) {
    Tap(*decline);
  } else if (tutorial.IsInTheWay()) {
    if (pace_.cooks) FollowTutorial(run, tutorial);
  } else if (pace_.cooks && run.time.scale > 0 && !run.Shared<LevelState>().gameIsFinished) {
    Cook(run);
  }
  // An unchanged frame means that no branch spent time. Without this wait Play's loop could spin
  // without ever nearing its limit.
  if (run.time.frame == frame) driver_.Wait(kSecondsPerGlance);
}

void TestPlayer::FollowTutorial(Run& run, const TutorialOverlay& tutorial) {
  driver_.Wait(kSecondsToRead);
  if (const std::optional<Vec2> asked = tutorial.AsksForTapAt()) Tap(run.View().ToWindow(Space::Canvas)(*asked));
}

void TestPlayer::Cook(Run& run) {
  if (const Move move = ChooseMove(Glance(run))) Tap(PixelOf(*move.target), move.isDoubleTap);
}

void TestPlayer::Tap(Vec2 pixel, bool twice) {
  driver_.Wait(pace_.secondsToReact);
  driver_.Tap(pixel);
  // What is left of the tap's share of time; secondsPerTap must cover the reaction and the tap
  // itself, or this goes negative.
  double rest = pace_.secondsPerTap - pace_.secondsToReact - kTapSeconds;
  if (twice) {
    const double gap = std::min(pace_.secondsPerTap, kSlowestDoubleTap);
    driver_.Wait(gap - kTapSeconds);
    driver_.Tap(pixel);
    // A double tap costs as much as two single ones: at 1.5 seconds per tap the second press
    // follows 0.4 after the first, and the other 1.1 are added to the rest, 3.0 in all.
    rest += pace_.secondsPerTap - gap;
  }
  driver_.Wait(rest);
}

} // namespace zestova
