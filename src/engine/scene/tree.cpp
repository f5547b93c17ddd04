/*
 * Holds the three roots and runs component hooks over them in phases. New objects wait in
 * sleeping_, and components due to start in starting_, until Settle works through both. The hooks
 * of each frame walk flat lists that Settle rebuilds when they are stale. Ended screen roots move
 * to destroyed_ and stay in memory until FreeDestroyed, as snapshots, lists and routines may still
 * point at them.
 */
#include "engine/scene/tree.h"

namespace zestova {

Tree::Tree(Run& run) : run_(run) {
  roots_[kRunLong] = std::make_unique<Object>(run, "RunLong", Space::Canvas);
  RunLong().layer = layer::kSystem;
  RunLong().awake_ = true;
  MakeScreenRoots();
}

void Tree::MakeScreenRoots() {
  roots_[kWorld] = std::make_unique<Object>(run_, "World", Space::World);
  roots_[kCanvas] = std::make_unique<Object>(run_, "Canvas", Space::Canvas);
  World().layer = layer::kWorld;
  Canvas().layer = layer::kCanvas;
  sleeping_.emplace_back(World());
  sleeping_.emplace_back(Canvas());
}

// Walks children_ directly, so visit must not add or remove objects. Hooks, which may do so, go
// through ForEachComponent.
template <class Visit>
void Tree::ForEachObject(Objects objects, const Visit& visit) {
  for (Object* object : objects) {
    visit(*object);
    for (const auto& child : object->children_) ForEachObject(std::array{child.get()}, visit);
  }
}

template <class Visit>
void Tree::ForEachComponent(Objects objects, const Visit& visit) {
  const std::size_t first = walking_.size();
  ForEachObject(objects, [this](const Object& object) {
    for (const auto& component : object.components_) walking_.push_back(component.get());
  });
  // Read by index, since a hook may start a nested walk that grows walking_ and moves its storage.
  // The nested walk cuts the stack back to its own first, so this range stays whole.
  for (std::size_t i = first, end = walking_.size(); i < end; ++i) visit(*walking_[i]);
  walking_.resize(first);
}

void Tree::Wake(Objects objects) {
  ForEachObject(objects, [](Object& object) { object.awake_ = true; });
  Refresh(objects);
}

void Tree::Refresh(Objects objects) {
  // Two passes, so that each component here has been through Create before the first Refresh can
  // make one look for another.
  ForEachComponent(objects, [](Component& component) { component.Create(); });
  ForEachComponent(objects, [](Component& component) { component.Refresh(); });
}

// Handles stay good until every last hook has run, so parts of one screen may still talk while it goes.
void Tree::End(Objects objects) {
  ForEachObject(objects, [](Object& object) {
    object.destroyed_ = true;
    object.shownInTree_ = false;
  });
  ForEachComponent(objects, [](Component& component) { component.Refresh(); });
  ForEachComponent(objects, [](Component& component) {
    // Clearing created_ lets OnDestroyed run once at most, and not at all for a component whose
    // created_ was not set.
    if (std::exchange(component.created_, false)) component.Call(&Component::OnDestroyed);
  });
  ForEachComponent(objects, [](Component& component) { component.Expire(); });
  ForEachObject(objects, [](Object& object) { object.Expire(); });
}

void Tree::ClearScreen() {
  End(std::array{&World(), &Canvas()});
  destroyed_.push_back(std::move(roots_[kWorld]));
  destroyed_.push_back(std::move(roots_[kCanvas]));
  MakeScreenRoots();
}

void Tree::DestroyAll() {
  // The ended roots stay in roots_, so World() and Canvas() still refer to objects until the tree
  // itself goes.
  End(std::array{&World(), &Canvas(), &RunLong()});
}

void Tree::Settle() {
  for (std::size_t next = 0; !sleeping_.empty() || next < starting_.size();) {
    // Waking goes before starting, with one start at a time: if A and B are due and A's OnStarted
    // leaves a new object asleep, that object wakes before B starts.
    if (sleeping_.empty()) {
      Component* component = starting_[next++].Get();
      if (component && component->active_ && !std::exchange(component->started_, true)) {
        component->Call(&Component::OnStarted);
      }
      continue;
    }
    std::vector<Object*> waking;
    for (const Handle<Object>& object : std::exchange(sleeping_, {})) {
      if (object && !object->awake_) waking.push_back(object.Get());
    }
    Wake(waking);
  }
  starting_.clear();

  if (!std::exchange(listsAreStale_, false)) return;
  for (auto* list : {&fixedSteppers_, &frameTakers_, &animators_}) list->clear();
  for (const auto& root : roots_) Collect(*root);
}

void Tree::Collect(const Object& object) {
  if (!object.shownInTree_) return;
  for (const auto& component : object.components_) {
    if (!component->active_) continue;
    if (component->takesFixedSteps_) fixedSteppers_.push_back(component.get());
    if (component->takesFrames_) frameTakers_.push_back(component.get());
    if (component->animates_) animators_.push_back(component.get());
  }
  for (const auto& child : object.children_) Collect(*child);
}

void Tree::CallAll(const std::vector<Component*>& list, void (Component::*hook)()) {
  Settle();
  for (Component* component : list) {
    // An earlier hook in this pass may have switched the component off. One switched on meanwhile
    // waits until the lists are rebuilt.
    if (component->active_) component->Call(hook);
  }
}

void Tree::FixedStep() {
  CallAll(fixedSteppers_, &Component::OnFixedStep);
}
void Tree::Frame() {
  CallAll(frameTakers_, &Component::OnFrame);
}
void Tree::Animate() {
  CallAll(animators_, &Component::OnAnimate);
}

void Tree::ForEachActive(const std::function<void(Component&)>& visit) {
  ForEachComponent(std::array{&RunLong(), &World(), &Canvas()}, [&](Component& component) {
    if (component.active_) visit(component);
  });
}

} // namespace zestova
