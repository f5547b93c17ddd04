/*
 * Moves a component between its created, active and inactive states and passes its routines to the
 * run's scheduler. Switching it on or off, or attaching it to an awake object, leads to Refresh,
 * which compares the new active state with the old one and calls the enable or disable hook only
 * when it flips. Hooks go through Call, which reports a std::exception under the object's path
 * instead of letting it reach the caller.
 */
#include "engine/scene/component.h"

#include "engine/scene/run.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tree.h"

namespace zestova {

namespace {

// Both parameters are taken by value, so the coroutine's frame owns them through the wait.
Routine Later(Waiting wait, std::function<void()> action) {
  co_await wait;
  action();
}

} // namespace

SaveStore& Component::Prefs() const {
  return run_->Prefs();
}
GameTime& Component::Time() const {
  return run_->time;
}
Random& Component::Rng() const {
  return run_->random;
}

void Component::SetEnabled(bool enabled) {
  // Before Attach there is no object to refresh, and only the flag is kept.
  if (std::exchange(enabled_, enabled) != enabled && object_) Refresh();
}

RoutineId Component::Start(Routine routine) {
  return object_->IsShown() ? run_->Scheduler().Start(*this, std::move(routine)) : RoutineId::None;
}

void Component::Stop(RoutineId routine) {
  run_->Scheduler().Stop(routine);
}
void Component::StopRoutines() {
  run_->Scheduler().StopAllOf(*this);
}
bool Component::IsRunning(RoutineId routine) const {
  return run_->Scheduler().IsRunning(routine);
}

RoutineId Component::After(float seconds, std::function<void()> action) {
  return Start(Later(Seconds(seconds), std::move(action)));
}

RoutineId Component::AfterRealSeconds(float seconds, std::function<void()> action) {
  return Start(Later(RealSeconds(seconds), std::move(action)));
}

void Component::Create() {
  if (created_ || !object_->awake_ || !object_->IsShown()) return;
  // Set before the hook, which may come back here through SetEnabled.
  created_ = true;
  Call(&Component::OnCreated);
}

void Component::Refresh() {
  Create();
  if (!object_->IsShown()) StopRoutines();
  const bool active = enabled_ && created_ && object_->IsShown();
  if (std::exchange(active_, active) == active) return;

  Tree& tree = run_->Tree();
  tree.listsAreStale_ |= takesFixedSteps_ || takesFrames_ || animates_;
  if (active && !started_) tree.starting_.emplace_back(*this);
  Call(active ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    run_->faults.Report(object_->Path() + ": " + error.what());
  }
}

} // namespace zestova
