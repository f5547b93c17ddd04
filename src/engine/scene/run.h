#pragma once

#include "engine/core/faults.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace zestova {

class Art;
class DrawList;
class Font;
class Input;
class Mixer;
class SaveMedium;
class Scheduler;
class Screens;
class Speaker;
class Templates;
class Tree;
class Tweens;
class View;
class WallClock;

/// What a run is given from outside. All of it must outlive the run.
struct RunSetup {
  const WallClock& clock;
  SaveMedium* save = nullptr;
  /// Without one the game plays silently.
  Speaker* speaker = nullptr;
  std::uint64_t seed = 1;
  Vec2 windowSize{1280, 720};
};

/// One run of the game, from start to quit. All run-wide state hangs off it, so destroying it and making another
/// is a restart. Whoever owns it (the window's loop, the driver, a test) feeds it input and calls Step.
class Run {
public:
  explicit Run(const RunSetup& setup);
  ~Run();

  Faults faults;
  GameTime time;
  Random random;
  const WallClock& clock;

  SaveStore& Prefs() const;
  zestova::Screens& Screens() const;
  zestova::Templates& Templates() const;
  zestova::View& View() const;
  zestova::Input& Input() const;
  zestova::Mixer& Mixer() const;
  zestova::Art& Art() const;
  zestova::Font& Font() const;
  zestova::Tweens& Tweens() const;
  zestova::Scheduler& Scheduler() const;
  zestova::Tree& Tree() const;

  /// The roots of the current screen. The canvas is named "Canvas".
  Object& World() const;
  Object& Canvas() const;
  /// A canvas above every screen that lasts the whole run: the home of services and of the system's sheets.
  Object& RunLong() const;

  /// A copy of a template, under the canvas unless a parent is given.
  Object& Spawn(std::string_view templateName) const;
  Object& Spawn(std::string_view templateName, Object& parent) const;
  /// Shown objects only, in tree order.
  Object* FindNamed(std::string_view name) const;
  std::vector<Object*> FindTagged(std::string_view tag) const;
  template <class T>
  std::vector<T*> FindAll() const;

  /// The run's one value of type T, made on first use: from the run if it takes one, else by default.
  template <class T>
  T& Shared();
  /// Hands the run a value that it cannot make by itself.
  template <class T>
  T& Provide(std::unique_ptr<T> value);
  /// The component that last called SetInstance<T>; empty when there is none or it is gone.
  template <class T>
  Handle<T> Instance() {
    return Shared<Handle<T>>();
  }
  template <class T>
  void SetInstance(T& component) {
    Shared<Handle<T>>() = component;
  }
  /// Creates a run-long service: a component on its own object, reached through Instance<T>().
  template <class T, class... Args>
  T& AddService(std::string name, Args&&... args);

  /// One frame: input, fixed steps, frame steps, routines, tweens, animators, end-of-frame routines,
  /// destruction, a change of screen if one was asked for, and one commit of the save.
  void Step(float seconds);
  /// The picture of the frame just stepped.
  const DrawList& Draw();
  void SetApplicationPaused(bool paused);
  /// Asks the owner to end the run.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  /// Runs the quit hooks, commits, and waits until the save is on the disk. False when the save still lacks some of
  /// what was played. A run that is destroyed without it behaves like a killed process.
  bool Quit();

private:
  struct Systems;
  using Erased = std::unique_ptr<void, void (*)(void*)>;
  template <class T>
  static constexpr char kTypeKey = 0;
  void* FindShared(const void* key) const;
  void KeepShared(const void* key, Erased value);
  std::vector<Object*> ShownObjects() const;

  std::unique_ptr<Systems> systems_;
  bool quitRequested_ = false;
};

template <class T>
T& Run::Shared() {
  if (void* found = FindShared(&kTypeKey<T>)) return *static_cast<T*>(found);
  if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Run&>) {
    return Provide(std::make_unique<T>(*this));
  } else if constexpr (std::is_default_constructible_v<T>) {
    return Provide(std::make_unique<T>());
  } else {
    ThrowEmptyHandle();
  }
}

template <class T>
T& Run::Provide(std::unique_ptr<T> value) {
  T& provided = *value;
  KeepShared(&kTypeKey<T>, Erased(value.release(), [](void* erased) { delete static_cast<T*>(erased); }));
  return provided;
}

template <class T, class... Args>
T& Run::AddService(std::string name, Args&&... args) {
  Object& home = RunLong().AddFillingChild(std::move(name));
  T& service = home.Add<T>(std::forward<Args>(args)...);
  SetInstance(service);
  return service;
}

template <class T>
std::vector<T*> Run::FindAll() const {
  std::vector<T*> all;
  for (const Object* object : ShownObjects()) {
    if (T* found = object->Get<T>()) all.push_back(found);
  }
  return all;
}

template <class T>
T& Component::Shared() const {
  return Game().Shared<T>();
}

template <class T>
Handle<T> Component::Instance() const {
  return Game().Instance<T>();
}

} // namespace zestova
