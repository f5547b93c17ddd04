#pragma once

/// The sorting layers of a kitchen's world, back to front.
namespace zestova::layer {

inline constexpr int kRoom = 0;
inline constexpr int kWalkingCustomers = 10;
inline constexpr int kSeatedCustomers = 20;
/// The restaurant's sign hangs in front of the seated customers, so that none of them hides it.
inline constexpr int kSign = 25;
inline constexpr int kWorktop = 30;
/// Customers' arms and their coin piles.
inline constexpr int kOnCounter = 40;
inline constexpr int kStations = 50;
inline constexpr int kBubbles = 60;
inline constexpr int kFlyingDishes = 70;
inline constexpr int kEffects = 80;

} // namespace zestova::layer
