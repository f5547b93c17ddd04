#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string_view>

namespace zestova {

class Object;
class Random;
class Run;
class SaveStore;
struct Brush;
struct GameTime;

/// A piece of behaviour or of look, owned by one object. Its constructor only takes its references and settings:
/// Self() and the run are there from OnCreated on.
///
/// OnCreated runs when the object is first shown, OnEnabled whenever the component becomes active (enabled, on a
/// shown object), and OnStarted once, before its first frame and after everything built with it was created.
class Component : public Referable {
public:
  virtual ~Component() = default;

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// After the frame's routines and tweens, just before drawing.
  virtual void OnAnimate() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  /// The pointer went down on this object's TapArea.
  virtual void OnPress() {}
  /// The press that began on this object ended, wherever the pointer is now. Not after it became a scroll.
  virtual void OnRelease() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// Only a Visual draws. The hook is here so that the stage need not ask each component for its type.
  virtual void Draw(const Brush& /*brush*/) {}

  Object& Self() const { return *object_; }
  Run& Game() const { return *run_; }
  SaveStore& Prefs() const;
  GameTime& Time() const;
  Random& Rng() const;

  /// Short for Game().Shared<T>() and Game().Instance<T>(); defined in run.h.
  template <class T>
  T& Shared() const;
  template <class T>
  Handle<T> Instance() const;

  /// A disabled component gets no frames and no taps. Its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  bool IsActive() const { return active_; }

  /// Does nothing on a hidden object.
  RoutineId Start(Routine routine);
  void Stop(RoutineId routine);
  void StopRoutines();
  bool IsRunning(RoutineId routine) const;
  /// Short routines: do something after a wait.
  RoutineId After(float seconds, std::function<void()> action);
  RoutineId AfterRealSeconds(float seconds, std::function<void()> action);

  /// Wraps a callback that may come late, so that it does nothing once this component is gone.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return [life = Life(), callback = std::move(callback)](auto&&... args) mutable {
      if (life.Alive()) callback(std::forward<decltype(args)>(args)...);
    };
  }

private:
  friend class Input;
  friend class Object;
  friend class Tree;
  void Create();
  void Refresh();
  void Call(void (Component::*hook)());

  Object* object_ = nullptr;
  Run* run_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool active_ = false;
  bool started_ = false;
  bool takesFixedSteps_ = false;
  bool takesFrames_ = false;
  bool animates_ = false;
};

} // namespace zestova
