/*
 * Declares the start power-ups on sale and the table that describes them. The layout makes a card
 * from each row of kStartOffers and connects its button to the row's method, which does the
 * buying.
 */
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <array>

namespace zestova {
class Animator;
class Text;
} // namespace zestova

namespace zestova::sidegame {

/// The three power-ups that the goal popup sells, each once for the level about to start.
class StartPowerUps : public Component {
public:
  // Things that the layout builds and the component changes: the purse's number, its shaking and
  // the ticks on the cards.
  struct Parts {
    Handle<Text> NumberOfCoinsGoal;
    Handle<Animator> CoinsHolder;
    std::array<Handle<Object>, 3> boughtMarks;
  };
  static constexpr int hintPowerPrice = 1000, tipsMasterPowerPrice = 1500, happyTimePowerPrice = 800;

  explicit StartPowerUps(Parts parts) : parts_(std::move(parts)) {}

  void ActivateHintPowerUp();
  void ActivateTipMasterPowerUp();
  void ActivateHappyTimePowerUp();

private:
  // True only if this call made the purchase; false if it was bought before or the coins fall
  // short.
  bool Buy(bool& active, int price, Object& mark);
  void BuyStartPowerUp(int amount);

  Parts parts_;
};

struct StartOffer {
  const char *name, *title, *icon, *effect;
  int price;
  void (StartPowerUps::*activate)();
};

// The order is fixed: the layout stores each tick under its row's index, while the Activate
// methods use 0, 1 and 2 directly. The names must differ, since the layout finds the buttons by
// them.
inline constexpr std::array<StartOffer, 3> kStartOffers{
    {{"Hints", "Hints", "ui/arrow", "Arrows show what to tap", StartPowerUps::hintPowerPrice,
      &StartPowerUps::ActivateHintPowerUp},
     {"TipMaster", "Tip Master", "diner/tip-jar", "Every tip is doubled", StartPowerUps::tipsMasterPowerPrice,
      &StartPowerUps::ActivateTipMasterPowerUp},
     {"HappyTime", "Happy Time", "diner/smile", "Customers wait longer", StartPowerUps::happyTimePowerPrice,
      &StartPowerUps::ActivateHappyTimePowerUp}}};

void AddStartPowerUps(Object& parent, Vec2 cardsAt, Vec2 purseAt);

} // namespace zestova::sidegame
