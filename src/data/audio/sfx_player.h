#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova {

/// Plays a clip on the object, outside the catalogues, unless the object is playing one already.
void PlayUnlessBusy(Object& on, std::string_view clip);

/// Plays clips of its own, outside the catalogues and the player's levels, for instance on an animation's event.
class SfxPlayer : public Component {
public:
  explicit SfxPlayer(std::vector<std::string> sfx) : sfx_(std::move(sfx)) {}

  /// Does not cut short a clip that is playing.
  void playSfx(int index);

private:
  std::vector<std::string> sfx_;
};

} // namespace zestova
