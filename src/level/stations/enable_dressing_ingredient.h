#pragma once

#include "engine/scene/component.h"
#include "level/stations/kitchen_stations.h"

namespace zestova {

/// Makes a show of each station the first time that the player reaches a level that has it. In the Steak House it
/// also hides the stations of later levels. It sits beside the controller.
class EnableDressingIngredient : public Component {
public:
  explicit EnableDressingIngredient(KitchenStations stations) : stations_(std::move(stations)) {}

  void OnStarted() override;

private:
  struct Reveal {
    KitchenStations::List objects;
    int unlockLevel;
    std::string_view flag;
    bool tripleBurst = false;
  };

  std::vector<Reveal> RevealsOf(int restaurant) const;
  Routine RevealNewStations(std::vector<Reveal> reveals, int level);
  Routine Celebrate(Handle<Object> station, bool tripleBurst);

  KitchenStations stations_;
};

} // namespace zestova
