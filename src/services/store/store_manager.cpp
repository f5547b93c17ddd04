/*
 * Runs the open store: scrolls between shelves, passes purchases to IapHandler and videos to
 * AdsHandler, and sells boosters for gems itself. OpenStore reuses the registered instance or
 * spawns one. What the player owns is redrawn on enabling and after each grant, so the buying
 * methods need not wait for a result.
 */
#include "services/store/store_manager.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/wallet.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/widgets/scroll_view.h"
#include "services/ads/ads_handler.h"
#include "services/purchases/iap_handler.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/store_signals.h"

namespace zestova {

namespace {
constexpr float kGlideSeconds = 0.3f;
}

StoreManager& OpenStore(Object& parent, int storeId) {
  Run& run = parent.Game();
  if (!run.Instance<StoreManager>()) run.Spawn("Store", parent);
  // Relies on Spawn having run OnCreated, which registers the new store.
  StoreManager& store = *run.Instance<StoreManager>();
  store.OpenSelectedStore(storeId);
  return store;
}

void StoreManager::OnCreated() {
  if (!Instance<StoreManager>()) Game().SetInstance(*this);
  Instance<IapHandler>()->granted.Connect(*this, [this](int) {
    PlaySfx(*this, Sound::RewardCollect);
    ShowWhatIsOwned();
  });
}

void StoreManager::ShowWhatIsOwned() {
  UpdateBoostersAmounts();
  parts.removeAdsBtn->SetInteractable(!Prefs().Flag(SharedPreferences::RemoveAds));
}

void StoreManager::UpdateBoostersAmounts() {
  for (int booster = 0; booster < kBoosterKinds; ++booster) {
    parts.boosterAmounts[booster]->Set(Prefs().GetInt(SharedPreferences::BoosterCount[booster]));
  }
}

void StoreManager::OpenSelectedStore(int storeId) {
  // Gems open at the coin shelf as well: the two shelves are 245 high each and together fill the
  // view of 490.
  ScrollTo(storeId == kBoosterShelf ? kBoosterShelf : kCoinShelf);
}

void StoreManager::ScrollTo(Shelf shelf) {
  PlayBtnSound();
  // Without this, two glides would set the offset against each other.
  Stop(glide_);
  glide_ = Start(Glide(parts.shelfOffsets[shelf]));
}

Routine StoreManager::Glide(float offset) {
  const float from = parts.view->Offset();
  // Counts real time, so the glide also runs while the boosters popup holds game time at 0. It is
  // skipped if the view is already there.
  for (float seconds = 0; seconds < kGlideSeconds && from != offset; seconds += Time().realDelta) {
    parts.view->SetOffset(from + (offset - from) * Eased(Ease::Out, seconds / kGlideSeconds));
    co_await NextFrame();
  }
  // The loop ends without drawing the final position, so it is set exactly here.
  parts.view->SetOffset(offset);
}

void StoreManager::BuyCoins(int btnNumber) {
  PlayBtnSound();
  if (btnNumber == 0) {
    parts.freeCoinsPopup->Self().Show();
  } else {
    Instance<IapHandler>()->BuyItems(product::kFirstCoins + btnNumber - 1);
  }
}

void StoreManager::RewardCoins() {
  Instance<AdsHandler>()->ShowRewardedAdsFor(reward::kCoins, false);
}

void StoreManager::BuyGems(int btnNumber) {
  PlayBtnSound();
  if (btnNumber == 0) {
    Instance<AdsHandler>()->ShowRewardedAdsFor(reward::kGems, true);
  } else {
    Instance<IapHandler>()->BuyItems(product::kFirstGems + btnNumber - 1);
  }
}

void StoreManager::BuyPacks(int productIndex) {
  PlayBtnSound();
  Instance<IapHandler>()->BuyItems(productIndex);
}

void StoreManager::BuyRemoveADs() {
  if (!Prefs().Flag(SharedPreferences::RemoveAds)) BuyPacks(product::kNoAds);
}

void StoreManager::BuyBoosters(int booster) {
  PlayBtnSound();
  const int price = GameData::GemsRequiredToBuyBoosters.at(booster);
  // The gems are spent before the booster is added, and a refusal leaves the booster count as it
  // was.
  if (!SpendGems(Prefs(), price)) {
    ShowNotEnough(*Self().Parent(), BuyCoinsPop::kGems);
    return;
  }
  Prefs().Add(SharedPreferences::BoosterCount[booster], 1);
  UpdateBoostersAmounts();
  PunchScale(parts.boosterAmounts[booster]->Self(), {0.6f, 0.6f}, 0.5f, Clock::Real);
}

void StoreManager::OpenBoosterInfoPopup(int booster) {
  PlayBtnSound();
  Shared<StoreSignals>().boosterInfoOpened.Emit(Game().Spawn("BoostersInfoPanel", *Self().Parent()), booster);
}

void StoreManager::OnCloseBtn() {
  PlayBtnSound();
  // Unregisters before the closing animation, so an OpenStore call meanwhile spawns a new store
  // instead of using this one. A store that is not the registered one leaves the handle alone.
  if (Instance<StoreManager>().Get() == this) Shared<Handle<StoreManager>>() = nullptr;
  parts.popup->CloseAndDestroy();
}

void StoreManager::PlayBtnSound() {
  PlayClick(*this);
}

} // namespace zestova
