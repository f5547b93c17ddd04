#pragma once

#include "engine/scene/component.h"

#include <array>

namespace zestova {

class Animator;
class CookingWareHandler;

/// The heat under the Steak House's first two grills, which glows and flickers while either of them grills.
class OvenHeaterControl : public Component {
public:
  Handle<CookingWareHandler> oven1, oven2;
  /// The glow under each oven, which shows where its oven does.
  std::array<Handle<Object>, 2> glows;
  /// Taken from the heater's own object when the screen is created.
  Handle<Animator> bakingAnim;

  void OnCreated() override;
  void OnFrame() override;

private:
  /// From cold 0 to hot 1: the glow fades in and out rather than switching.
  float heat_ = 0;
};

using OvenHeaterControl_6 = OvenHeaterControl;

} // namespace zestova
