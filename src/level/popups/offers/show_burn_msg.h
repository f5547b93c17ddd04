#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <string_view>

namespace zestova {

class MainGameController;

/// In a level where nothing may burn, darkens all but the burned item and opens the save-me offer.
/// It sits on the object "Targets" of a kitchen, and is reached by `Instance<ShowBurnMsg>()`.
class ShowBurnMsg : public Component {
public:
  ShowBurnMsg(MainGameController& controller, Object& burnBlack);

  /// From the overlay's table of spots to where this kitchen's wares stand, in the world. The kitchen sets it.
  Transform toWare;

  /// The item's name holds the code of its ware, such as "3_1".
  void ShowMessage(const Object& burnedItem);
  void HideBurnMessage();

  void OnEnabled() override { HideOverlayAndOffer(); }

private:
  Vec2 SpotOf(const Object& burnedItem) const;
  void HideOverlayAndOffer();

  Handle<MainGameController> controller_;
  Handle<Object> burnBlack_;
};

} // namespace zestova
