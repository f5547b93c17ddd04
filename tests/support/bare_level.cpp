/*
 * Sets up a level from the members of BareLevel and opens it, on a screen of bare objects or on
 * the restaurant's own. Begin prepares the chosen level, puts the test's orders and goals over it
 * and opens the screen; the bare screen's builder hands its stations to BuildLevel. Seated and
 * Serve then work on the customers in play.
 */
#include "support/bare_level.h"

#include "data/campaign/prepare_level.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/generator/data_auto_generation.h"
#include "engine/input/tap_area.h"
#include "engine/scene/screens.h"
#include "level/build_level.h"
#include "level/customers/customer_choice.h"
#include "level/customers/order_data.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr std::string_view kScreen = "BareKitchen";

void BuildBareKitchen(Run& run) {
  // The stations all stand on one spot, so only their names tell them apart.
  const auto station = [&](std::string name) -> Object& { return run.World().AddChild(std::move(name), {0, -3}); };
  KitchenStations stations;
  for (int number = 1; number <= 3; ++number) {
    stations.drinksInfo.emplace_back(station(Key("Glass", number)).Hide());
    stations.kitchenMainDishCookingWare.emplace_back(station(Key("MainWare", number)).Hide());
    stations.kitchenEntreeDishCookingWare.emplace_back(station(Key("AppetizerWare", number)).Hide());
  }
  for (int index = 0; index < 4; ++index) stations.dressings[index] = station(Key("Topping", index + 1));
  stations.appetizerParts = {station("Source2"), station("Source4")};
  stations.sideOrder = station("SideMachine");
  stations.sideOrderTapArea = stations.sideOrder->Add<TapArea>(Rect::Around({}, {1, 1}));
  BuildLevel(run, stations);
}

} // namespace

void BareLevel::Begin() {
  Prefs().SetFlag("DirectedGamePlay", true);
  Prefs().SetFlag("isResTutorialCompleted6", onboarded);
  OpenEmptyScreen();
  if (!SelectAndPrepareLevel(Game(), restaurant, level)) throw std::runtime_error("no such level");

  // Written between the preparation and Open, so that the test's values replace the prepared ones
  // before the level is built.
  GameData& data = Shared<GameData>();
  data.customersOrder = orders;
  data.MainTarget = mainTarget;
  data.StarsScore = stars;
  Shared<TargetHandler>() = targets;
  Shared<LevelClockBase>().gameTimer = seconds;
  Shared<DataAutoGeneration>().customerDelay = customerDelay;

  // Registered by the first Begin only; a second one in the same game finds the screen there.
  if (!Game().Screens().Has(kScreen)) Game().Screens().Register(std::string(kScreen), {BuildBareKitchen});
  Open(realKitchen ? resSceneNames.at(restaurant) : kScreen);
}

int BareLevel::CustomerCount() {
  return int(CustomersInPlay(Game()).size());
}

// Polls the customers in play for up to 30 seconds; one who has come in but does not sit yet is
// passed over.
CustomerController& BareLevel::Seated(int number) {
  CustomerController* found = nullptr;
  const auto sits = [&] {
    for (CustomerController* customer : CustomersInPlay(Game())) {
      if (customer->customerID == number && customer->isOnSeat) found = customer;
    }
    return found != nullptr;
  };
  WaitUntil(sits, 30);
  return *found;
}

// Any code but D and S is taken as a dish. Its ingredients are handed over in the reverse of the
// order that IngredientIDs gives: 1, 2, 3 go in as 3, 2, 1.
bool BareLevel::Serve(CustomerController& customer, std::string_view code) {
  if (code == "D") return customer.ReceiveDrinkOrder();
  if (code == "S") return customer.ReceiveSideOrder();
  std::vector<int> items = IngredientIDs(code);
  std::ranges::reverse(items);
  return customer.ReceiveOrder(items);
}

} // namespace zestova
