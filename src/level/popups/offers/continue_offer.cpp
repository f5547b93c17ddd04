#include "level/popups/offers/continue_offer.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/prepare_level.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "level/controller/main_game_controller.h"


namespace zestova {

namespace {

namespace keys = SharedPreferences;

constexpr int kFreeUses = 1;
constexpr int kMoreTimePrice = GameData::GemsRequiredToBuyBoosters[5] / 3;
constexpr int kMoreCustomersPrice = GameData::GemsRequiredToBuyBoosters[6] / 3;

} // namespace

void ContinueOffer::ShowTerms(std::string_view freeUsesKey, int price, std::string_view paidText) {
  const int freeUses = Prefs().GetInt(freeUsesKey, kFreeUses);
  const bool isFree = freeUses > 0;
  answered_ = false;
  freeUsesKey_ = freeUsesKey;
  gemsNeeded_ = isFree ? 0 : price;

  parts_.getBtnTxt->Set(isFree ? "Free!" : paidText);
  parts_.amountTxt->Set(freeUses);
  parts_.amountTxt->Self().Show(isFree);
  parts_.gemsNeededTxt->Set(price);
  parts_.gemsNeededTxt->Self().Parent()->Show(!isFree);
}

bool ContinueOffer::Pay() {
  if (answered_) return false;
  PlayClick(*this);
  if (Prefs().GetInt(keys::diamondsCount) < gemsNeeded_) {
    Log("U DONT HAVE GEMS");
    Game().Spawn("BuyGemsPopup", *Self().Parent());
    return false;
  }
  if (gemsNeeded_ == 0) Prefs().SetInt(freeUsesKey_, Prefs().GetInt(freeUsesKey_, kFreeUses) - 1);
  Prefs().Add(keys::diamondsCount, -gemsNeeded_);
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
  Self().Hide();
  // Two things can go wrong at once, and the other offer still needs the game to stand still.
  if (Game().FindAll<ContinueOffer>().empty()) Time().scale = 1;
}

void ContinueOffer::Withdraw() {
  if (Self().IsShown() && !answered_) HideAndResume();
}

void MoreTimePopup::OnEnabled() {
  ShowTerms(keys::MoreTimeAmount, kMoreTimePrice, "Get It!");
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
  ShowTerms(keys::MoreCustomersAmount, kMoreCustomersPrice, "Get It!");
  After(1, [this] { Time().scale = 0; });
}

void OutOfCustomers::onOkBtn() {
  if (!Pay()) return;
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
