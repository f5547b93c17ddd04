/*
 * Drops a steady stream of candies over a customer's seat while the component is enabled. Rain
 * spawns them one at a time, and each then falls, fades and destroys itself. They are children of
 * the world, not of the figure, so those in the air finish falling after the rain stops.
 */
#include "level/effects/falling_candy.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "level/customers/customer_controller.h"
#include "level/seats.h"
#include "level/world_layers.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr int kCandyKinds = 4;
constexpr std::array kDropOffsets{0.8f, 0.2f, -0.2f, -0.6f};
constexpr float kDropHeight = 8.5f;
constexpr float kFloor = -1;

/// One candy, tumbling straight down until it has faded out over the counter.
class FallingCandy : public Component {
public:
  FallingCandy(float speed, float spin) : speed_(speed), spin_(spin) {}

  void OnFrame() override {
    age_ += Time().delta;
    // A new candy hangs still for its first tenth of a second.
    if (age_ < 0.1f) return;
    Object& candy = Self();
    candy.position.y -= speed_ * Time().delta;
    candy.rotation += spin_ * Time().delta;
    // Fades over the last unit above the floor: opaque down to 0, half gone at -0.5.
    candy.alpha = std::clamp(candy.position.y - kFloor, 0.f, 1.f);
    if (candy.position.y < kFloor) candy.Destroy();
  }

private:
  float speed_, spin_;
  float age_ = 0;
};

} // namespace

FallingCandyMain::FallingCandyMain(CustomerController& customer) : customer_(customer) {}

void FallingCandyMain::OnEnabled() {
  Start(Rain());
}

void FallingCandyMain::OnDisabled() {
  Log("Disabling the corrutine for falling candies");
  // Without this the endless loop could run on, and enabling again would add a second one.
  StopRoutines();
}

Routine FallingCandyMain::Rain() {
  while (true) {
    Log("Corrutine for candies fallingis running");
    for (const float offset : kDropOffsets) {
      co_await Seconds(0.1f);
      DropCandy(offset);
    }
  }
}

void FallingCandyMain::DropCandy(float offset) {
  const int kind = Rng().Range(1, kCandyKinds + 1);
  // The seat is read at every drop, so the rain follows the figure's current visit.
  Object& candy =
      Game().World().AddChild(Key("Candy", kind), {kSeatPositions[customer_->mySeat].x + offset, kDropHeight});
  candy.tag = kCandyTag;
  // Behind the bubbles, which must stay readable.
  candy.layer = layer::kBubbles - 1;
  candy.Add<Image>(Key("ui/candy-", kind));
  candy.Add<FallingCandy>(kind % 2 == 1 ? 6.f : 4.f, offset > 0 ? -140.f : 140.f);
}

} // namespace zestova
