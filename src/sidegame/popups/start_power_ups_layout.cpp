#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/start_power_ups.h"

namespace zestova::sidegame {
namespace {

constexpr Vec2 kCardSize{196, 310};

Button& AddOfferCard(Object& holder, const StartOffer& offer, float x) {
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

void AddStartPowerUps(Object& parent, Vec2 cardsAt, Vec2 purseAt) {
  const PurseView purse = AddPurse(parent, "CoinsHolder", "NumberOfCoinsGoal", purseAt, 240);
  StartPowerUps::Parts parts{purse.text, purse.animator};
  Object& holder = parent.AddChild("PowerslHolder", cardsAt);
  for (int index = 0; index < std::ssize(kStartOffers); ++index) {
    Button& card = AddOfferCard(holder, kStartOffers[index], kCardSize.x * float(index - 1));
    parts.boughtMarks[index] = Named(AddImage(card.Face(), "ui/tick", {52, 22}, Vec2(80)), "Bought").Self().Hide();
  }
  StartPowerUps& powerUps = holder.Add<StartPowerUps>(parts);
  for (const StartOffer& offer : kStartOffers)
    holder.Require(offer.name).Require<Button>().clicked.Connect(powerUps, offer.activate);
}

} // namespace zestova::sidegame
