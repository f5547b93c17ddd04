/*
 * Owns the systems of a run and fixes the order in which they work. Step advances the clocks
 * first, then passes control through the tree, input, routines and tweens, and frees ended
 * routines and destroyed objects only after the last hook of the frame. Draw turns the state that
 * Step left into a draw list. Values shared by type live beside the systems and are freed before
 * them.
 */
#include "engine/scene/run.h"

#include "engine/audio/mixer.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/font.h"
#include "engine/draw/view.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/save/save_store.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time_hold.h"
#include "engine/scene/tree.h"

#include <algorithm>

namespace zestova {

namespace {

// Parents come before their children, and a hidden object cuts off everything below it: if A holds
// a hidden B with a child C, and then D, the result is A, D.
void CollectShown(Object& object, std::vector<Object*>& shown) {
  if (!object.IsShown()) return;
  shown.push_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) CollectShown(object.Child(i), shown);
}

} // namespace

struct Run::Systems {
  // The run's pointer to this struct is set only after this constructor returns, so a member that
  // is given run here may keep it but must not call its accessors yet.
  Systems(Run& run, const RunSetup& setup)
      : prefs(setup.save), view(setup.windowSize), mixer(setup.speaker, run.faults), art(run.faults), screens(run),
        input(run), tree(run), scheduler(run.time, run.faults) {}

  // Values go newest first, so one whose constructor fetched another shared value is freed before
  // the value it may still refer to.
  ~Systems() {
    while (!shared.empty()) shared.pop_back();
  }

  SaveStore prefs;
  zestova::View view;
  zestova::Mixer mixer;
  zestova::Art art;
  zestova::Font font;
  zestova::Screens screens;
  zestova::Templates templates;
  zestova::Input input;
  zestova::Tweens tweens;
  Stage stage;
  DrawList drawList;
  zestova::Tree tree;
  zestova::Scheduler scheduler;
  std::unordered_map<const void*, void*> sharedByType;
  std::vector<Erased> shared;
  float fixedTimeOwed = 0;
  bool paused = false;
};

Run::Run(const RunSetup& setup)
    : random(setup.seed), clock(setup.clock), systems_(std::make_unique<Systems>(*this, setup)) {
  Canvas().size = RunLong().size = View().CanvasSize();
}

Run::~Run() {
  // Hooks and routines may still use shared values, so they end first.
  Tree().DestroyAll();
  // Routine frames go before the objects, because locals in a suspended frame may refer to their
  // owner while they are destroyed.
  Scheduler().Sweep();
  Tree().FreeDestroyed();
}

SaveStore& Run::Prefs() const {
  return systems_->prefs;
}
Screens& Run::Screens() const {
  return systems_->screens;
}
Templates& Run::Templates() const {
  return systems_->templates;
}
View& Run::View() const {
  return systems_->view;
}
Input& Run::Input() const {
  return systems_->input;
}
Mixer& Run::Mixer() const {
  return systems_->mixer;
}
Art& Run::Art() const {
  return systems_->art;
}
Font& Run::Font() const {
  return systems_->font;
}
Tweens& Run::Tweens() const {
  return systems_->tweens;
}
Scheduler& Run::Scheduler() const {
  return systems_->scheduler;
}
Tree& Run::Tree() const {
  return systems_->tree;
}

Object& Run::World() const {
  return Tree().World();
}
Object& Run::Canvas() const {
  return Tree().Canvas();
}
Object& Run::RunLong() const {
  return Tree().RunLong();
}

Object& Run::Spawn(std::string_view templateName) const {
  return Spawn(templateName, Canvas());
}
Object& Run::Spawn(std::string_view templateName, Object& parent) const {
  return Templates().Spawn(templateName, parent);
}

std::vector<Object*> Run::ShownObjects() const {
  std::vector<Object*> shown;
  for (const auto& root : Tree().Roots()) CollectShown(*root, shown);
  return shown;
}

// Roots are walked run-long first, then world, then canvas, so when names repeat a run-long object
// wins.
Object* Run::FindNamed(std::string_view name) const {
  const std::vector<Object*> shown = ShownObjects();
  const auto found = std::ranges::find(shown, name, &Object::name);
  return found == shown.end() ? nullptr : *found;
}

std::vector<Object*> Run::FindTagged(std::string_view tag) const {
  std::vector<Object*> shown = ShownObjects();
  std::erase_if(shown, [tag](const Object* object) { return object->tag != tag; });
  return shown;
}

void* Run::FindShared(const void* key) const {
  const auto found = systems_->sharedByType.find(key);
  return found == systems_->sharedByType.end() ? nullptr : found->second;
}

// A second value for the same key takes over the lookup, but the first stays alive in shared until
// the run ends, so references already handed out stay good.
void Run::KeepShared(const void* key, Erased value) {
  systems_->sharedByType[key] = value.get();
  systems_->shared.push_back(std::move(value));
}

void Run::Step(float seconds) {
  ++time.frame;
  time.realDelta = std::clamp(seconds, 0.f, GameTime::kLongestFrame);
  // While time is held, now stands still and no fixed step falls due, but the frame number and
  // realNow go on, so NextFrame, RealSeconds and Until can still end.
  time.delta = Shared<TimeHold>().held ? 0 : time.realDelta * time.scale;
  time.realNow += time.realDelta;
  time.now += time.delta;
  Canvas().size = RunLong().size = View().CanvasSize();

  Tree().Settle();
  Input().BeginFrame();
  float& owed = systems_->fixedTimeOwed;
  // The rest is carried over: with nothing owed, a delta of 2.5 fixed steps runs two and leaves
  // half a step for the next frame.
  for (owed += time.delta; owed >= GameTime::kFixedStep; owed -= GameTime::kFixedStep) Tree().FixedStep();
  Tree().Frame();
  Tree().Settle();
  Scheduler().StepFrame();
  Tweens().Step(time);
  Tree().Animate();
  Scheduler().StepEndOfFrame();
  Tree().Settle();

  Screens().EndFrame();
  Scheduler().Sweep();
  Tree().FreeDestroyed();
  Mixer().Step(time.realDelta);
  Prefs().Commit();
}

const DrawList& Run::Draw() {
  DrawList& list = systems_->drawList;
  const auto draw = [&] {
    list.Clear(View().WindowSize());
    faults.Contain([&] { systems_->stage.Draw(*this, list); });
  };
  systems_->stage.Arrange(*this);
  const int fontVersion = Font().Page().version;
  draw();
  // When the page of glyphs had to make room, the letters drawn before that point at the wrong places.
  if (Font().Page().version != fontVersion) draw();
  list.Finish();
  return list;
}

void Run::SetApplicationPaused(bool paused) {
  // exchange stores the new value and yields the old one, so a repeated call with the same value
  // runs no hooks.
  if (std::exchange(systems_->paused, paused) == paused) return;
  Mixer().SetAway(paused);
  Tree().ForEachActive([&](Component& component) { faults.Contain([&] { component.OnApplicationPause(paused); }); });
  Prefs().Commit();
}

bool Run::Quit() {
  Tree().ForEachActive([&](Component& component) { faults.Contain([&] { component.OnApplicationQuit(); }); });
  return Prefs().Keep();
}

} // namespace zestova
