/*
 * Builds the side panel: two booster buttons with count badges and a clock button with its price
 * in gems. The rings of the two radial timers hang on the buttons, but the timer components sit on
 * the controller's object and are handed out through `ui`. The control comes after the buttons
 * because it takes handles to them, and the clicks are connected last because they call it.
 */
#include "engine/kit/kit.h"
#include "engine/scene/run.h"
#include "level/boosters/booster_kinds.h"
#include "level/boosters/booster_stock.h"
#include "level/boosters/radial_timer.h"
#include "level/boosters/side_boosters.h"
#include "level/controller/main_game_controller.h"

namespace zestova {

namespace {

constexpr Vec2 kPanelAt{50, -126};
constexpr Vec2 kClockAt{0, 0}, kCandiesAt{0, -88}, kCupcakeAt{0, -176};
constexpr Vec2 kBadgeAt{26, -26};
// Used as z for the badges, the gem and the price, so that they stay in front of the rings that
// AddTimer adds to the buttons later.
constexpr float kOverTheRing = -0.1f;

Button& AddSideButton(Object& panel, std::string name, int booster, Vec2 at, Hue hue) {
  Button& button = AddRoundButton(panel, std::move(name), kBoosters[booster].icon, at, hue);
  AddBoosterCount(button.Face(), booster, kBadgeAt).Self().position.z = kOverTheRing;
  return button;
}

Button& AddClockButton(Object& panel) {
  Button& button = AddRoundButton(panel, "ClockBooster", "ui/booster-time", kClockAt, Hue::Gold);
  AddImage(button.Face(), "ui/gem", {-24, -26}, Vec2(34)).Self().position.z = kOverTheRing;
  AddLabel(button.Face(), std::to_string(GameData::NoOfGemsRequiredToStopTimer), {-2, -30}, 23).Self().position.z =
      kOverTheRing;
  return button;
}

RadialTimer& AddTimer(Object& home, Button& button, float seconds) {
  // Outline and ring share one picture. The outline is added first, and the ring fills radially
  // over it.
  Image& outline = AddImage(button.Self(), "hud/booster-ring");
  outline.color = Color::Hex(0x6b4630);
  outline.Self().Hide().name = "Outline";
  Image& ring = AddImage(button.Self(), "hud/booster-ring");
  ring.color = Color::Hex(0x8fe83c);
  ring.fillMode = Image::Fill::Radial;
  ring.Self().Hide().name = "TimerImage";
  auto& timer = home.Add<RadialTimer>(ring, outline.Self(), seconds);
  // Enabling a RadialTimer is what starts it, so it has to stay disabled until the booster is
  // used.
  timer.SetEnabled(false);
  return timer;
}

} // namespace

void AddSideBoosters(Object& canvas, MainGameController& controller, LevelInterface& ui) {
  Object& panel = canvas.AddChild("SideBoosters", kPanelAt).Anchor(anchor::kTopLeft);
  Button& candies = AddSideButton(panel, "sB1", kCandies, kCandiesAt, Hue::Blue);
  Button& cupcake = AddSideButton(panel, "sB2", kCupcake, kCupcakeAt, Hue::Purple);
  Button& clock = AddClockButton(panel);
  // Only the candies and the clock get a timer. The cupcake has no ring to run.
  ui.freezeClock = AddTimer(controller.Self(), candies, GameData::NoOfSecondsToFreezeCustomerPatience);
  ui.timerClock = AddTimer(controller.Self(), clock, GameData::NoOfSecondsToStopGameTimer);

  auto& control =
      panel.Add<BoosterControllForGamePlay>(BoosterControllForGamePlay::Parts{controller, candies, cupcake, clock});
  for (Button* button : {&candies, &cupcake}) {
    // The object's name doubles as the key that SelectBooster compares, so renaming "sB1" or "sB2"
    // in one place only would leave the button without effect. The pointer is captured by value,
    // since the loop variable does not outlive the loop.
    button->clicked.Connect(control, [&control, button] { control.SelectBooster(button->Self().name); });
  }
  clock.clicked.Connect(control, &BoosterControllForGamePlay::BuyTime);
}

} // namespace zestova
