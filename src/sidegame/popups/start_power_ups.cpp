#include "sidegame/popups/start_power_ups.h"

#include "sidegame/clocks/customer_timer.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

struct Offer {
  const char *name, *title, *icon, *effect;
  int price;
  void (StartPowerUps::*activate)();
};
constexpr std::array<Offer, 3> kOffers{
    {{"Hints", "Hints", "ui/arrow", "Arrows show what to tap", StartPowerUps::hintPowerPrice,
      &StartPowerUps::ActivateHintPowerUp},
     {"TipMaster", "Tip Master", "diner/tip-jar", "Every tip is doubled", StartPowerUps::tipsMasterPowerPrice,
      &StartPowerUps::ActivateTipMasterPowerUp},
     {"HappyTime", "Happy Time", "diner/smile", "Customers wait longer", StartPowerUps::happyTimePowerPrice,
      &StartPowerUps::ActivateHappyTimePowerUp}}};
constexpr Vec2 kCardSize{196, 310};

Button& AddOfferCard(Object& holder, const Offer& offer, float x) {
  Button& button = AddPictureButton(holder, offer.name, "ui/card-purple", {x, 0}, kCardSize);
  AddLabel(button.Face(), offer.title, {0, 118}, 27, {164, 0});
  AddImage(button.Face(), "ui/glow", {0, 46}, Vec2(170));
  AddImage(button.Face(), offer.icon, {0, 46}, Vec2(92));
  AddLabel(button.Face(), offer.effect, {0, -38}, 23, {166, 64});
  AddCounter(button.Face(), "Price", "ui/coin", {8, -106}, 170).text.Set(offer.price);
  button.Face().Require("Price").scale = Vec2(0.82f);
  return button;
}

} // namespace

void StartPowerUps::ActivateHintPowerUp() {
  Buy(Shared<PlayState>().hintsPowerActive, hintPowerPrice, *parts_.boughtMarks[0]);
}

void StartPowerUps::ActivateTipMasterPowerUp() {
  Buy(Shared<PlayState>().tipsMasterPowerActive, tipsMasterPowerPrice, *parts_.boughtMarks[1]);
}

void StartPowerUps::ActivateHappyTimePowerUp() {
  if (Buy(Shared<PlayState>().happyTimePowerActive, happyTimePowerPrice, *parts_.boughtMarks[2])) {
    Instance<CustomerTimer>()->Self().Require<Animator>().Play("CustomerTimerIdle");
  }
}

bool StartPowerUps::Buy(bool& active, int price, Object& mark) {
  if (active) return false;
  if (Globals(Game()).coins < price) {
    parts_.CoinsHolder->Play("NotEnoughCoins");
    return false;
  }
  BuyStartPowerUp(-price);
  active = true;
  mark.Show();
  return true;
}

void StartPowerUps::BuyStartPowerUp(int amount) {
  Start(Globals(Game()).moneyCounter(amount, parts_.NumberOfCoinsGoal));
  Instance<LevelGenerator>()->RefreshCoins();
}

void AddStartPowerUps(Object& parent, Vec2 cardsAt, Vec2 purseAt) {
  const PurseView purse = AddPurse(parent, "CoinsHolder", "NumberOfCoinsGoal", purseAt, 240);
  StartPowerUps::Parts parts{purse.text, purse.animator};
  Object& holder = parent.AddChild("PowerslHolder", cardsAt);
  for (int index = 0; index < std::ssize(kOffers); ++index) {
    Button& card = AddOfferCard(holder, kOffers[index], kCardSize.x * float(index - 1));
    parts.boughtMarks[index] = Named(AddImage(card.Face(), "ui/tick", {52, 22}, Vec2(80)), "Bought").Self().Hide();
  }
  StartPowerUps& powerUps = holder.Add<StartPowerUps>(parts);
  for (const Offer& offer : kOffers)
    holder.Require(offer.name).Require<Button>().clicked.Connect(powerUps, offer.activate);
}

} // namespace zestova::sidegame
