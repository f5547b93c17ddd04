/*
 * Builds a hidden coin pile for each seat, with picture, tap area and twinkle, and returns the
 * handles by seat index, as CoinPiles expects them.
 */
#include "engine/core/log.h"
#include "engine/draw/particles.h"
#include "engine/kit/kit.h"
#include "level/coins/coin_piles.h"
#include "level/world_layers.h"

namespace zestova {
namespace {

constexpr Vec2 kPileFromSeat = ArtStep(0, 24);
constexpr Vec2 kTapCentre = ArtStep(0, -20);
constexpr Vec2 kTapSize = ArtSize(220, 150);

ParticleStyle Twinkle() {
  // The twinkle does not start by itself. CollectCoins starts it when the pile is enabled and
  // stops it on collection.
  return {.sprites = {"ui/sparkle"},
          .rate = 4,
          .life = {0.5f, 0.8f},
          .spin = {-60, 60},
          .area = ArtSize(170, 90),
          .startScale = 0.8f,
          .endScale = 0.2f,
          .playsWhenShown = false};
}

} // namespace

CoinPiles::Piles AddCoinPiles(Object& world) {
  Object& holder = world.AddChild("CoinsHolder");
  holder.layer = layer::kOnCounter + 1;

  CoinPiles::Piles piles;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // Seat 0 becomes "Coins00". The pile is hidden before its component is added, so it stays out
    // of sight until ShowCoinsWhenCustomerLeft shows it.
    Object& pile = holder.AddChild(fmt::format("Coins{:02}", seat), kSeatPositions[seat] + kPileFromSeat).Hide();
    pile.Add<Image>("ui/coin-pile");
    pile.Add<TapArea>(Rect::Around(kTapCentre, kTapSize));
    auto& twinkle = pile.AddChild("Twinkle", kTapCentre).Add<Particles>(Twinkle());
    piles[seat] = pile.Add<CollectCoins>(seat, ParticlesPlayer{twinkle});
  }
  return piles;
}

} // namespace zestova
