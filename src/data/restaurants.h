#pragma once

namespace zestova {

/// The restaurants' ids. They are part of the save's keys; the play order is GameData::restaurantUnlockOrder.
inline constexpr int kContinentalHub = 0, kGourmetBistro = 1, kSeafoodCenter = 2, kPizzeria = 3, kDragonGarden = 4,
                     kNamasteKitchen = 5, kSteakHouse = 6, kGelatoCorner = 7, kBakery = 8;

} // namespace zestova
