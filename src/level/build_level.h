#pragma once

#include "level/stations/kitchen_stations.h"

namespace zestova {

class MainGameController;
class Run;

/// Adds all that kitchens have in common: the controller, customers, coin piles, heads-up display and popups.
/// A kitchen's builder calls it once its stations stand. The controller is created before any of them.
MainGameController& BuildLevel(Run& run, KitchenStations stations);

} // namespace zestova
