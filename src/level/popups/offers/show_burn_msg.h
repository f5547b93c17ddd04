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

  /// How far this kitchen's wares stand from the overlay's table, in frame pixels (y down). The kitchen sets it.
  Vec2 burnSpotOffset{};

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
