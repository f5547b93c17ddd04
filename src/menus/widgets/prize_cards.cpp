/*
 * Builds the cards and the celebration for prizes just won. AddPrizeCard makes a hidden card with
 * an empty amount, and PrizeCard::Show later fills it in, reveals it and centres the row again.
 */
#include "menus/widgets/prize_cards.h"

#include "engine/draw/particles.h"
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "level/popups/popup_pieces.h"

#include <array>

namespace zestova {
namespace {

struct PrizeLook {
  const char *name, *card, *picture, *caption;
};

// Indexed by the value of Prize, so the entries must keep the order of that enum.
constexpr std::array<PrizeLook, 3> kLooks{{{"Gems", "ui/card", "store/gems-2", "Gems"},
                                           {"Boosters", "ui/card-purple", "rewards/boosters", "Random Booster"},
                                           {"Lives", "ui/card-gold", "ui/heart-infinite", "Unlimited Lives"}}};
constexpr Vec2 kCardSize{210, 240};
// Leaves 6 between cards that are 210 wide.
constexpr float kCardPitch = 216;

} // namespace

void PrizeCard::Show(std::string_view text) const {
  amount->Set(text);
  root->Show();
  // Comes after the card is shown, or the card would be left out of the centring. It works on the
  // whole parent, so anything else shown there would be moved too.
  CentreShownChildren(*root->Parent(), kCardPitch);
}

PrizeCard AddPrizeCard(Object& row, Prize prize) {
  const PrizeLook& look = kLooks[int(prize)];
  Object& card = row.AddChild(look.name, {}, kCardSize).Hide();
  card.Add<Image>(look.card);
  AddImage(card, "ui/glow", {0, 40}, Vec2(170));
  AddImage(card, look.picture, {0, 42}, {150, 116});
  AddLabel(card, look.caption, {0, -82}, 22, {176, 0});
  Text& amount = AddLabel(card, "", {0, -42}, 44, {176, 0});
  amount.Self().name = "Amount";
  return {card, amount};
}

void AddCelebration(Object& parent, Vec2 at, float size) {
  AddRays(parent, at, size, 15).color = Color::Hex(0xffb52e);

  Object& confetti = parent.AddChild("Confetti", at);
  confetti.position.z = -2;
  // With no rate set, this relies on the burst alone. A piece thrown straight up at 760 against a
  // pull of 800 climbs about 361 in 0.95 seconds, so it is already falling before its life ends.
  confetti.Add<Particles>(ParticleStyle{
      .sprites = ConfettiSprites(),
      .colors = {kGold, Color::Hex(0xff5a6e), Color::Hex(0x54c8ff), Color::Hex(0x7ddc4a), Color::Hex(0xc08bff)},
      .burst = 60,
      .life = {1.2f, 1.9f},
      .speed = {320, 760},
      .direction = {25, 155},
      .spin = {-360, 360},
      .gravity = {0, -800},
      .clock = Clock::Real});
}

} // namespace zestova
