/*
 * Lets customers into the level one at a time. canCreateNewCustomer is the gate: CreateCustomer
 * closes it and starts a routine that opens it again after a wait. While it is open,
 * UpDateCustomers seats the next customer or, if no seat can be drawn, checks whether the level
 * has run out. OnCreated sets the counts, and Open starts the flow along with a second routine
 * that watches for the last customer to go, which the out-of-customers popup waits for.
 */
#include "level/controller/customer_supply.h"

#include "data/game_data.h"
#include "data/generator/data_auto_generation.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/controller/main_game_controller.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/introductions.h"
#include "level/targets.h"
#include "level/tutorial_state.h"

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr keys::Name kCheckForTutorial = "CheckForTutorial";
constexpr keys::Name kTutorialCustomerCount = "TutorialCustomerCount";
// Stands for five earlier figures. Letters match no digit, so at first ChooseFigure may take any
// figure.
constexpr std::string_view kNoRecentFigures = "aaaaa";
/// By global index. Earlier levels just end when their customers run out.
constexpr int kFirstLevelWithMoreCustomers = 5;

} // namespace

CustomerSupply::CustomerSupply(MainGameController& controller, Figures figures)
    : controller_(controller), customers_(std::move(figures)) {}

void CustomerSupply::OnCreated() {
  delay_ = Shared<DataAutoGeneration>().customerDelay;
  Prefs().SetFlag(keys::OutOfCustomersPurchased, false);
  Prefs().SetString(keys::LastCustomers, kNoRecentFigures);
  ExpectCustomers(controller_->GetTotalCustomersForCurrentLevel());
}

void CustomerSupply::ExpectCustomers(int count) {
  Prefs().SetInt(keys::NoOfRemainingCustomers, count);
  availableSeatForCustomers_.fill(true);
  totalCustomers_ = count;
  // CreateCustomer raises the id before using it, so the first customer gets 0.
  currentCustomerID_ = -1;
}

void CustomerSupply::PrepareTutorialPacing() {
  const int restaurant = controller_->selectdRes;
  // In other restaurants, or once the tutorial is completed, kCheckForTutorial keeps its saved
  // value, and that value picks the branch in AdmitDuringTutorial.
  if (restaurant != GameData::FirstRestaurantIndex) return;
  if (Prefs().Flag(Key(keys::isResTutorialCompleted, restaurant))) return;
  Prefs().SetFlag(kCheckForTutorial, false);
  Prefs().SetInt(kTutorialCustomerCount, Prefs().GetInt(keys::FirstLevelCounter) > 1 ? 1 : 0);
}

void CustomerSupply::Open() {
  canCreateNewCustomer = true;
  Start(CheckIfAllCustomersServed());
}

void CustomerSupply::UpDateCustomers() {
  const bool tutorialActive = Shared<TutorialState>().isTutorialActive;
  // The exchange clears the mark while reading it, so a gate closed by the tutorial is reopened
  // just once, on the first call after the tutorial ends. While the tutorial is active the
  // exchange is not reached and the mark survives.
  if (!tutorialActive && std::exchange(closedByTutorial_, false)) canCreateNewCustomer = true;
  if (!canCreateNewCustomer || Shared<LevelState>().gameIsFinished) return;

  if (tutorialActive) {
    AdmitDuringTutorial();
  } else if (const std::optional<int> seat = DrawSeatForNextCustomer()) {
    CreateCustomer(*seat);
  } else if (!controller_->parts.ui.outOfCustomers->IsShown() && !isTargetAchieved(Game())) {
    // Also reached when customers are still to come but no seat is free, so the function has to
    // check for itself that the level has really run out.
    ShowOutOfCustomersPop();
  }
}

// The very first tutorial lets in its first customer and then one more. Later tutorials let in one.
void CustomerSupply::AdmitDuringTutorial() {
  if (!Prefs().Flag(kCheckForTutorial)) {
    if (const std::optional<int> seat = DrawSeatForNextCustomer()) {
      CreateCustomer(*seat);
      if (Prefs().Add(kTutorialCustomerCount, 1) == 1) Prefs().SetFlag(kCheckForTutorial, true);
    }
  } else if (!toppingsTutorialCompleted_) {
    const std::optional<int> seat = DrawSeatForNextCustomer();
    // The tutorial waits for this customer, so a seat whose coins still lie there must not use up the turn.
    if (seat && !Prefs().Flag(keys::isCoinsCollected[*seat])) return;
    // If a seat was drawn, CreateCustomer clears closedByTutorial_ and its routine reopens the
    // gate. If not, the mark stays and the gate waits for the end of the tutorial.
    canCreateNewCustomer = false;
    closedByTutorial_ = true;
    if (seat) {
      CreateCustomer(*seat);
      LogError("Arive HEre");
      toppingsTutorialCompleted_ = true;
    }
  }
}

std::vector<int> CustomerSupply::MonitorAvailableSeats() const {
  std::vector<int> seats;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (availableSeatForCustomers_[seat]) seats.push_back(seat);
  }
  return seats;
}

std::optional<int> CustomerSupply::DrawSeatForNextCustomer() {
  const std::vector<int> freeSeatIndex = MonitorAvailableSeats();
  // Drawing reserves nothing. A seat counts as taken only in CreateCustomer, so one that is
  // refused there can be drawn again.
  if (freeSeatIndex.empty() || AllHaveCome()) return std::nullopt;
  return Rng().Pick(freeSeatIndex);
}

void CustomerSupply::CreateCustomer(int seat) {
  // Coins still lie at this seat. Nothing has been changed yet, so the gate stays open and the
  // next call draws again.
  if (!Prefs().Flag(keys::isCoinsCollected[seat])) return;
  Prefs().SetFlag(keys::isCoinsCollected[seat], false);
  canCreateNewCustomer = closedByTutorial_ = false;
  Start(ReactiveCustomerCreation());

  availableSeatForCustomers_[seat] = false;
  ChooseFigure().Arrive(seat, ++currentCustomerID_);
}

CustomerController& CustomerSupply::ChooseFigure() {
  while (true) {
    // Draws until a figure is neither among the last five nor on show. At least six figures are
    // needed, because five different ones can be barred at a time and the loop would then find
    // none.
    const int figure = Rng().Range(0, int(customers_.size()));
    const char digit = char('0' + figure);
    const std::string recent = Prefs().GetString(keys::LastCustomers, kNoRecentFigures);
    if (recent.find(digit) != std::string::npos) continue;
    // The oldest entry drops out in front: after figure 3, "aaaaa" becomes "aaaa3". A figure that
    // turns out to be on show is recorded too, which bars it from the next draws.
    Prefs().SetString(keys::LastCustomers, recent.substr(1) + digit);
    if (!customers_[figure]->Self().IsShown()) return *customers_[figure];
  }
}

Routine CustomerSupply::ReactiveCustomerCreation() {
  const Introduction introduction(Prefs(), controller_->selectdRes, controller_->currentResLevel);
  // The opening customer of a level with an introduction holds the gate until the introduction is
  // over, and for one second more. Otherwise the level's own delay applies.
  if (currentCustomerID_ <= 0 && introduction.Applies()) {
    while (introduction.IsPending()) co_await Seconds(0.5f);
    co_await Seconds(1);
  } else {
    co_await Seconds(delay_);
  }
  canCreateNewCustomer = true;
}

Routine CustomerSupply::CheckIfAllCustomersServed() {
  while (!allCustomersLeft_) {
    co_await Seconds(2);
    // That all have come is not enough, since the last ones may still be waiting for their food.
    // The check runs every 2 seconds, so the result can lag by that much.
    allCustomersLeft_ = AllHaveCome() && CustomersInPlay(Game()).empty();
  }
  Log("All Customers Served");
}

void CustomerSupply::ShowOutOfCustomersPop() {
  LevelState& level = Shared<LevelState>();
  if (controller_->currentLevelNum >= kFirstLevelWithMoreCustomers) {
    if (Prefs().Flag(keys::OutOfCustomersPurchased)) {
      // The purchase is used up here, so it brings one batch of customers and not another on each
      // call.
      Prefs().SetFlag(keys::OutOfCustomersPurchased, false);
      ExpectCustomers(int(Shared<GameData>().outOfCustomersOrder.size()));
    }
    // While the popup is allowed, the return keeps the level from being finished below, even if
    // the popup cannot be shown yet. Earlier levels, and those where it is not allowed, go on to
    // the check of the remaining count.
    if (level.canShowOutOfCustomerPop) {
      if (allCustomersLeft_ && !controller_->HasEnded()) controller_->parts.ui.outOfCustomers->Show();
      return;
    }
  }
  if (Prefs().GetInt(keys::NoOfRemainingCustomers) <= 0) level.gameIsFinished = true;
}

} // namespace zestova
