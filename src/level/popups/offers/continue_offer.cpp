/*
 * Runs the offers that rescue a level, with one shared way to price, answer and close them. A
 * subclass calls `ShowTerms` when it is enabled, which clears the last answer; its button handlers
 * then call `Pay` or `Decline`, and go on only if that returns true. `answered_` is what makes a
 * second click, or a late `Withdraw`, do nothing while the popup is closing.
 */
#include "level/popups/offers/continue_offer.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/prepare_level.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/wallet.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "level/boosters/booster_kinds.h"
#include "level/controller/main_game_controller.h"

namespace zestova {

namespace {

namespace keys = SharedPreferences;

constexpr int kFreeUses = 1;
// Integer division rounds down: a booster at 20 gems would make the offer cost 6.
constexpr int kMoreTimePrice = GameData::GemsRequiredToBuyBoosters[kMoreTime] / 3;
constexpr int kMoreCustomersPrice = GameData::GemsRequiredToBuyBoosters[kMoreCustomers] / 3;

} // namespace

int ContinueOffer::FreeUses() const {
  // A saved count below zero is read as zero, or it would cancel out owned boosters in the sum
  // that `OnFrame` shows.
  return std::max(Prefs().GetInt(terms_.freeUsesKey, kFreeUses), 0);
}

int ContinueOffer::OwnedBoosters() const {
  return terms_.boosterKey.empty() ? 0 : std::max(Prefs().GetInt(terms_.boosterKey), 0);
}

void ContinueOffer::ShowTerms(const Terms& terms) {
  terms_ = terms;
  // Must come before the `OnFrame` call, which returns at once for an answered offer and would
  // leave the old terms on show.
  answered_ = false;
  OnFrame();
}

// The store can open over the offer and sell its booster.
void ContinueOffer::OnFrame() {
  // Once paid, the texts stay as they were, so the last free use does not turn into a price while
  // the popup closes.
  if (answered_) return;
  const int uses = FreeUses() + OwnedBoosters();
  parts_.getBtnTxt->Set(uses > 0 ? "Free!" : terms_.paidText);
  parts_.amountTxt->Set(uses);
  parts_.amountTxt->Self().Show(uses > 0);
  parts_.gemsNeededTxt->Set(terms_.price);
  parts_.gemsNeededTxt->Self().Parent()->Show(uses == 0);
}

// Takes from one source per call. With 1 free use and 2 boosters the badge reads 3, and it takes
// three paid showings before gems are asked for.
bool ContinueOffer::Pay() {
  if (answered_) return false;
  PlayClick(*this);
  if (FreeUses() > 0) {
    Prefs().SetInt(terms_.freeUsesKey, FreeUses() - 1);
  } else if (OwnedBoosters() > 0) {
    Prefs().Add(terms_.boosterKey, -1);
  } else if (!SpendGems(Prefs(), terms_.price)) {
    Log("U DONT HAVE GEMS");
    // The offer stays unanswered here, so the player can buy gems and press again.
    Game().Spawn("BuyGemsPopup", *Self().Parent());
    return false;
  }
  answered_ = true;
  return true;
}

bool ContinueOffer::Decline() {
  if (std::exchange(answered_, true)) return false;
  PlayClick(*this);
  return true;
}

Routine ContinueOffer::CloseAndResume() {
  co_await parts_.popup->Close();
  HideAndResume();
}

void ContinueOffer::HideAndResume() {
  // Hiding comes first: the search below must no longer find this offer, or time would never start
  // again.
  Self().Hide();
  // Two things can go wrong at once, and the other offer still needs the game to stand still.
  if (Game().FindAll<ContinueOffer>().empty()) Time().scale = 1;
}

void ContinueOffer::Withdraw() {
  // An answered offer is already closing through `CloseAndResume`, which hides it at the end.
  if (Self().IsShown() && !answered_) HideAndResume();
}

void MoreTimePopup::OnEnabled() {
  ShowTerms({keys::MoreTimeAmount, kMoreTimePrice, "Get It!", keys::BoosterCount[kMoreTime]});
}

void MoreTimePopup::OnAddTimePopupButtons(std::string_view BtnName) {
  if (BtnName.starts_with("AddTime")) {
    if (!Pay()) return;
    Shared<LevelClockBase>().gameTimer += kSeconds;
    Prefs().Add(keys::AC_buyTime, 1);
  } else {
    if (!Decline()) return;
    Shared<LevelState>().gameIsFinished = true;
  }
  Start(CloseAndResume());
}

void OutOfCustomers::OnEnabled() {
  ShowTerms({keys::MoreCustomersAmount, kMoreCustomersPrice, "Get It!", keys::BoosterCount[kMoreCustomers]});
  After(1, [this] { Time().scale = 0; });
}

void OutOfCustomers::onOkBtn() {
  if (!Pay()) return;
  // The state is written before the controller is called, so `ShowOutOfCustomersPop` runs with the
  // answer already in place.
  Shared<LevelState>().canUseExtraCustomersOrder = true;
  Shared<LevelState>().canShowOutOfCustomerPop = false;
  Prefs().SetFlag(keys::OutOfCustomersPurchased, true);
  Controller().ShowOutOfCustomersPop();
  Prefs().Add(keys::AC_buyCustomer, 1);
  Start(CloseAndResume());
}

void OutOfCustomers::onCloseBtn() {
  if (!Decline()) return;
  Shared<LevelState>().canShowOutOfCustomerPop = false;
  Controller().ShowOutOfCustomersPop();
  Start(CloseAndResume());
}

} // namespace zestova
