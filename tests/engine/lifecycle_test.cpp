/*
 * Steps a bare run frame by frame and checks the order in which components are told of their life,
 * and that callbacks, signals and routines end with their owner. Components write what happens to
 * them into a shared diary, which a test empties between steps to see each step alone. Routines
 * count their waits instead, so a count that stays at 0 or stops at 10 shows whether they went on.
 */
#include "engine/bare_run.h"

namespace zestova {
namespace {

using Diary = std::vector<std::string>;
using testing::ElementsAre;

class Diarist : public Component {
public:
  explicit Diarist(Diary& diary) : diary_(diary) {}
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnFrame() override { Note("frame"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

private:
  void Note(const std::string& what) { diary_.push_back(Self().name + ' ' + what); }
  Diary& diary_;
};

// A base of its own, named before BareRun, so that the diary is built first and destroyed last:
// components hold a reference to it and may still write while the run is taken down.
struct WithDiary {
  Diary diary;
};
class Lifecycle : public WithDiary, public BareRun {};

TEST_F(Lifecycle, AScreenIsCreatedWholeBeforeAnythingStartsAndHiddenObjectsWait) {
  run.Screens().Register("One", {[this](zestova::Run&) {
                           run.World().AddChild("a").Add<Diarist>(diary);
                           run.Canvas().AddChild("b").Add<Diarist>(diary);
                           run.Canvas().AddChild("late").Hide().Add<Diarist>(diary);
                         }});
  run.Screens().Register("Two", {[](zestova::Run&) {}});
  run.Screens().Load("One");
  Step();
  EXPECT_THAT(std::exchange(diary, {}),
              ElementsAre("a created", "b created", "a enabled", "b enabled", "a started", "b started"));

  const Handle<Object> late = run.Canvas().Require("late").Show();
  run.Canvas().Require("b").Hide();
  Step();
  // An object hidden from the start is not even created until it is shown. It then catches up on
  // all three calls before the frame, while b, hidden in the same step, gets no frame.
  EXPECT_THAT(std::exchange(diary, {}),
              ElementsAre("late created", "late enabled", "b disabled", "late started", "a frame", "late frame"));

  run.Screens().Load("Two");
  Step();
  // The old screen still has its frame before it goes. Since b was disabled a step earlier, it is
  // only destroyed now.
  EXPECT_THAT(diary, ElementsAre("a frame", "late frame", "a disabled", "late disabled", "a destroyed", "b destroyed",
                                 "late destroyed"));
  EXPECT_FALSE(late);
}

TEST_F(Lifecycle, AScreenLoadedAheadWaitsForItsActivation) {
  run.Screens().Register("Next", {[](zestova::Run&) {}, {"ui"}});
  run.Screens().LoadAhead("Next");
  Wait(1);
  // Loading ahead may come this far, but the current screen stays as it was until the activation.
  EXPECT_GE(run.Screens().AheadProgress(), 0.9f);
  EXPECT_EQ(run.Screens().Current(), "");
  run.Screens().ActivateAhead();
  Step();
  EXPECT_EQ(run.Screens().Current(), "Next");
}

TEST_F(Lifecycle, LateCallbacksAndSignalsNeverReachWhatIsGone) {
  run.Templates().Register("Note", [this](Object& root) { root.Add<Diarist>(diary); });
  Step();
  Object& note = run.Spawn("Note");
  EXPECT_EQ(note.name, "Note(copy)");
  int calls = 0;
  auto late = note.Require<Diarist>().WhileAlive([&] { ++calls; });
  Signal<> signal;
  signal.Connect(note, [&] { ++calls; });

  note.Destroy();
  Step();
  // Both are called only after the step that removed the note, when the callback and the
  // connection still exist but their owner does not.
  late();
  signal.Emit();
  EXPECT_EQ(calls, 0);
}

struct Script : Component {
  Routine Count(int& steps) {
    // The increment follows the wait, so the first step is counted after 0.1 s and one second
    // gives 10.
    for (;; ++steps) co_await Seconds(0.1f);
  }
  // Waiting a frame first means that act runs inside the resumed routine, which thus ends itself
  // while it is running. Count comes after it and would raise steps if the routine survived.
  Routine ActThenGoOn(std::function<void()> act, int& steps) {
    co_await NextFrame();
    act();
    co_await Count(steps);
  }
  Routine Stumble() {
    co_await NextFrame();
    Handle<Object>()->Hide();
  }
};

using Routines = BareRun;

TEST_F(Routines, EndWhenStoppedHiddenOrDestroyedEvenFromInside) {
  const std::function<void(Script&)> endings[] = {
      [](Script& script) { script.StopRoutines(); },
      [](Script& script) { script.Self().Hide().Show(); },
      [](Script& script) { script.Self().Parent()->Destroy(); },
      [](Script& script) { script.Game().Screens().Load("Empty"); },
  };
  run.Screens().Register("Empty", {[](zestova::Run&) {}});
  for (const auto& ending : endings) {
    Script& script = run.World().AddChild("parent").AddChild("child").Add<Script>();
    Step();
    int steps = 0;
    script.Start(script.ActThenGoOn([&] { ending(script); }, steps));
    Wait(1);
    // Showing the object again, as the second ending does, must not revive the routine either.
    EXPECT_EQ(steps, 0);
  }
}

TEST_F(Routines, GameWaitsStandStillInThePauseAndRealOnesDoNot) {
  Script& script = run.World().AddChild("script").Add<Script>();
  int steps = 0;
  bool rang = false;
  script.Start(script.Count(steps));
  Wait(1);
  EXPECT_EQ(steps, 10);

  run.time.scale = 0;
  script.AfterRealSeconds(0.5f, [&] { rang = true; });
  Wait(1);
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(rang);
}

TEST_F(Routines, AnEmptyHandleIsAFaultAndTheGameGoesOn) {
  Script& script = run.World().AddChild("script").Add<Script>();
  int steps = 0;
  script.Start(script.Stumble());
  script.Start(script.Count(steps));
  Wait(1);
  // The fault ends Stumble alone; the other routine of the same component keeps its full count.
  EXPECT_EQ(steps, 10);
  expectedFaults = 1;
}

} // namespace
} // namespace zestova
