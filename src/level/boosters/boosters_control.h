#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace zestova {

class Button;

/// The three boosters that are chosen ahead of play: burn-proof pan, instant cooking and double credit. The panel
/// stands on the level-start popup and on the pause popup, and refreshes itself each time it is shown.
class BoostersControl : public Component {
public:
  static constexpr std::array<std::string_view, 3> kButtonNames{"Booster01", "Booster02", "Booster03"};

  struct Slot {
    Handle<Button> button;
    Handle<Object> normalLook, selectedLook, lock, amount;
  };
  std::array<Slot, 3> boosters;

  /// Spends one and marks it chosen; with none to spend, opens the store.
  void SelectBooster(std::string_view b_Name);

  void OnEnabled() override;

private:
  void ShowSlot(int booster);
  void OpenBoosterStore();
};

inline constexpr Vec2 kBoosterPanelSize{400, 110};
/// A row of the three buttons, without heading or background.
BoostersControl& AddBoosterPanel(Object& parent, Vec2 at);

} // namespace zestova
