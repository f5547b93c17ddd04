/*
 * Shows a restaurant's three dishes and marks one card with the key. Serve comes first, since it
 * resets the cards and hides a key left from an earlier showing.
 */
#include "menus/levels/medal_dishes.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"

namespace zestova {

void MedalDishes::Serve(int restaurant) {
  for (int dish = 0; dish < int(parts.dishes.size()); ++dish) {
    parts.dishes[dish]->SetSprite(fmt::format("menus/dish-{}-{}", restaurant, dish + 1));
    parts.cards[dish]->SetSprite("ui/card");
  }
  parts.rays->Hide();
  parts.medalIcon->Hide();
}

void MedalDishes::PlaceKey(int requiredStars) {
  // Stars count from 1, cards from 0. Outside 1 to 3 no card is marked.
  if (requiredStars < 1 || requiredStars > int(parts.cards.size())) return;
  Image& card = *parts.cards[requiredStars - 1];
  card.SetSprite("ui/card-purple");
  for (const Handle<Object>& part : {parts.rays, parts.medalIcon}) {
    part->SetParent(card.Self());
    part->Show();
  }
  PunchScale(*parts.medalIcon, Vec2(0.5f), 0.7f, Clock::Real);
}

} // namespace zestova
