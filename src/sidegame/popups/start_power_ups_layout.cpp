/*
 * Lays out the purse and the three offer cards, then joins them to a StartPowerUps component. The
 * cards are built first because the component needs their ticks, and the buttons are connected
 * last because they need the component.
 */
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/start_power_ups.h"

namespace zestova::sidegame {
namespace {

constexpr Vec2 kCardSize{194, 330};
// Leaves a gap of 10 between cards 194 wide.
constexpr float kCardStep = 204;
/// The room that a text has on a card, clear of its rim and its rounded corners.
constexpr float kTextWidth = 150;

Button& AddOfferCard(Object& holder, const StartOffer& offer, float x) {
  Button& button = AddPictureButton(holder, offer.name, "ui/card-purple", {x, 0}, kCardSize);
  AddLabel(button.Face(), offer.title, {0, 130}, 30, {kTextWidth, 0});
  AddImage(button.Face(), "ui/glow", {0, 74}, Vec2(124));
  AddImage(button.Face(), offer.icon, {0, 74}, Vec2(76));
  AddLabel(button.Face(), offer.effect, {0, -30}, 28, {kTextWidth + 10, 100});
  AddNumberPill(button.Face(), "Price", "ui/coin", {8, -124}, 160).text.Set(offer.price);
  return button;
}

} // namespace

void AddStartPowerUps(Object& parent, Vec2 cardsAt, Vec2 purseAt) {
  const PurseView purse = AddPurse(parent, "CoinsHolder", "NumberOfCoinsGoal", purseAt, 240);
  StartPowerUps::Parts parts{purse.text, purse.animator};
  Object& holder = parent.AddChild("PowerslHolder", cardsAt);
  for (int index = 0; index < std::ssize(kStartOffers); ++index) {
    // The middle card is index 1, so the three stand at -204, 0 and 204. Another number of offers
    // would need a different offset to stay centred.
    Button& card = AddOfferCard(holder, kStartOffers[index], kCardStep * float(index - 1));
    // Hidden until Buy shows it.
    parts.boughtMarks[index] = Named(AddImage(card.Face(), "ui/tick", {50, 50}, Vec2(72)), "Bought").Self().Hide();
  }
  // `parts` must be complete by now, as the component keeps its own copy.
  StartPowerUps& powerUps = holder.Add<StartPowerUps>(parts);
  for (const StartOffer& offer : kStartOffers)
    holder.Require(offer.name).Require<Button>().clicked.Connect(powerUps, offer.activate);
}

} // namespace zestova::sidegame
