#pragma once

#include "engine/core/signal.h"

#include <map>
#include <string>

namespace zestova {

class Object;
class Run;

enum class Orientation { Landscape, Portrait };

struct ScreenPlan {
  /// Fills run.World() and run.Canvas().
  std::function<void(Run&)> build;
  /// The atlases worth loading ahead. Any other is loaded when it is first drawn.
  std::vector<std::string> atlases;
  Orientation orientation = Orientation::Landscape;
  /// Reached through the loading overlay, the screen opens under an overlay of its own, which fills and lifts.
  bool coveredOnArrival = true;
};

/// The screens of the game by name, and the change from one to the next. Owned by the run.
class Screens {
public:
  explicit Screens(Run& run) : run_(run) {}

  void Register(std::string name, ScreenPlan plan);
  bool Has(std::string_view name) const { return plans_.contains(name); }
  std::vector<std::string> Names() const;
  const std::string& Current() const { return current_; }

  /// The change happens when this frame ends. An unknown name is a fault.
  void Load(std::string_view name);
  /// Fetches the screen's pictures, one page a frame, and holds the change back until ActivateAhead.
  void LoadAhead(std::string_view name);
  /// 0 to 0.9; 0.9 means that only the activation is left.
  float AheadProgress() const;
  void ActivateAhead();

  /// The old screen is gone and the new one is about to be built.
  Signal<const ScreenPlan&> opening;
  /// The new screen's objects have been created.
  Signal<> changed;

private:
  friend class Run;
  void EndFrame();
  bool Check(std::string_view name) const;

  Run& run_;
  std::map<std::string, ScreenPlan, std::less<>> plans_;
  std::string current_, next_, ahead_;
  int pagesAhead_ = 0;
};

/// Things that any floor can create by name, such as the popups of a floor above. Owned by the run.
class Templates {
public:
  using Builder = std::function<void(Object& root)>;

  void Register(std::string name, Builder build);
  bool Has(std::string_view name) const { return builders_.contains(name); }
  std::vector<std::string> Names() const;

  /// Builds a copy named `name` + "(copy)" and wakes it. An unknown name throws.
  Object& Spawn(std::string_view name, Object& parent) const;
  /// For a screen's builder: a hidden, sleeping child called `objectName`, created when it is first shown.
  Object& Embed(std::string_view name, Object& parent, std::string objectName) const;

private:
  Object& Build(std::string_view name, Object& parent, std::string objectName) const;

  std::map<std::string, Builder, std::less<>> builders_;
};

} // namespace zestova
