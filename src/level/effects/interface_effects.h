#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova {

class Image;

/// Draws its object's image in, over the eight frames after it is shown.
class ChalkFiller : public Component {
public:
  void OnEnabled() override;
  void OnFrame() override;
};

/// A flip-book on its object's image: plays once each time it is shown, then hides the object.
class ShowParticlesOnLevels : public Component {
public:
  explicit ShowParticlesOnLevels(std::vector<std::string> sprites) : particles_(std::move(sprites)) {}

  void OnEnabled() override { Start(Flip()); }

private:
  Routine Flip();

  std::vector<std::string> particles_;
};

} // namespace zestova
