#pragma once

#include "engine/scene/object.h"

#include <array>
#include <span>

namespace zestova {

/// The objects of a run: the current screen's world and canvas, and the run-long ones above them.
/// It calls the hooks of each frame and frees destroyed objects when the frame ends.
class Tree {
public:
  explicit Tree(Run& run);

  Object& World() const { return *roots_[kWorld]; }
  Object& Canvas() const { return *roots_[kCanvas]; }
  Object& RunLong() const { return *roots_[kRunLong]; }
  const auto& Roots() const { return roots_; }

  /// Destroys the screen's objects and gives the next screen sleeping roots.
  void ClearScreen();
  void DestroyAll();
  /// Wakes the new objects and starts the components that are due.
  void Settle();
  void FixedStep();
  void Frame();
  void Animate();
  void ForEachActive(const std::function<void(Component&)>& visit);
  void FreeDestroyed() { destroyed_.clear(); }
  /// Since the run began.
  std::uint64_t ObjectsMade() const { return objectsMade_; }

private:
  friend class Component;
  friend class Object;
  enum Root { kRunLong, kWorld, kCanvas };
  using Objects = std::span<Object* const>;
  void MakeScreenRoots();
  void Wake(Objects objects);
  void Refresh(Objects objects);
  void End(Objects objects);
  template <class Visit>
  static void ForEachObject(Objects objects, const Visit& visit);
  template <class Visit>
  void ForEachComponent(Objects objects, const Visit& visit);
  void Collect(const Object& object);
  void CallAll(const std::vector<Component*>& list, void (Component::*hook)());

  Run& run_;
  std::array<std::unique_ptr<Object>, 3> roots_;
  std::vector<std::unique_ptr<Object>> destroyed_;
  std::vector<Handle<Object>> sleeping_;
  std::vector<Handle<Component>> starting_;
  std::vector<Component*> fixedSteppers_, frameTakers_, animators_;
  /// A stack of snapshots, because hooks change the tree while it is walked.
  std::vector<Component*> walking_;
  std::uint64_t objectsMade_ = 0;
  bool listsAreStale_ = true;
};

} // namespace zestova
