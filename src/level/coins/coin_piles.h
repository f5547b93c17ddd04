#pragma once

#include "engine/scene/component.h"
#include "level/effects/particles_player.h"
#include "level/seats.h"

namespace zestova {

/// The coins that a customer left on the counter. They were counted when the items were paid, so collecting them
/// only clears the seat.
class CollectCoins : public Component {
public:
  CollectCoins(int seat, ParticlesPlayer twinkle) : seat_(seat), twinkle_(std::move(twinkle)) {}

  void Collect();

  void OnEnabled() override;
  void OnPress() override;

private:
  int seat_;
  ParticlesPlayer twinkle_;
};

/// Shows a seat's pile when its customer leaves, and sweeps up those that nobody taps. It sits beside the controller.
class CoinPiles : public Component {
public:
  using Piles = std::array<Handle<CollectCoins>, kSeatCount>;

  explicit CoinPiles(Piles piles) : collectableCoins_(std::move(piles)) {}

  /// At most one pile in a frame.
  void ShowCoinsWhenCustomerLeft();

  void OnCreated() override;

private:
  Routine ShowMsgtoPickCoins();
  Routine RemoveCoinsIfUserDontPick(int seat);

  Piles collectableCoins_;
};

/// One hidden pile in front of each seat.
CoinPiles::Piles AddCoinPiles(Object& world);

} // namespace zestova
