#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace zestova {

class Button;
class MainGameController;
struct LevelInterface;

/// The boosters at the kitchen's left edge, used during play: candies, cupcake, and time bought with gems.
class BoosterControllForGamePlay : public Component {
public:
  struct Parts {
    Handle<MainGameController> controller;
    Handle<Button> sbooster1, sbooster2, clockBooster;
  };
  explicit BoosterControllForGamePlay(Parts parts) : parts_(std::move(parts)) {}

  /// "sB1" is the candies and "sB2" the cupcake.
  void SelectBooster(std::string_view b_Name);
  void BuyTime();

  void OnCreated() override;
  void OnFrame() override;

private:
  Parts parts_;
};

/// Also hands `ui` the two radial timers.
void AddSideBoosters(Object& canvas, MainGameController& controller, LevelInterface& ui);

} // namespace zestova
