#pragma once

#include "engine/scene/component.h"

namespace zestova {
class Animator;
} // namespace zestova

namespace zestova::sidegame {

/// Covers every change between the side game's screens. It lifts as its screen starts.
class Curtain : public Component {
public:
  /// The states of its animator.
  static constexpr std::string_view kLift = "LoadingArriving", kDrop = "LoadingGameplayDeparting";

  explicit Curtain(Animator& animator);

  /// Comes down, and then opens what `SceneToLoad` asks for.
  void Drop();
  void LoadLevel(int level);
  void LoadNextLevel();

private:
  Handle<Animator> animator_;
};

/// The diner under its sign, which is also the look of the loader and the splash.
void AddCurtainPicture(Object& parent);
/// Reached by `Instance<Curtain>()`.
Curtain& AddCurtain(Object& canvas, std::string name);

} // namespace zestova::sidegame
