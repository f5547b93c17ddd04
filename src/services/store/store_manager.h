#pragma once

#include <array>

#include "engine/scene/component.h"
#include "services/purchases/products.h"

namespace zestova {

class Button;
class Popup;
class Text;

/// The template "Store": coins, gems, packs and boosters. Instance<StoreManager>() is the one that is open.
class StoreManager : public Component {
public:
  struct Parts {
    Handle<Popup> popup, freeCoinsPopup;
    Handle<Button> removeAdsBtn;
    std::array<Handle<Text>, kBoosterKinds> boosterAmounts;
  };

  Parts parts;

  /// Only the click: the store has one view.
  void OpenSelectedStore(int storeId);
  /// Button 0 of each is the free one.
  void BuyCoins(int btnNumber);
  void BuyGems(int btnNumber);
  void BuyPacks(int productIndex);
  void BuyRemoveADs();
  void RewardCoins();
  void BuyBoosters(int booster);
  void OpenBoosterInfoPopup(int booster);
  void UpdateBoostersAmounts();
  void OnCloseBtn();
  void PlayBtnSound();

  void OnCreated() override;
  void OnEnabled() override;

private:
  Routine DisableRemoveAdsWhenBought();
};

void BuildStore(Object& root);

/// Opens a store under `parent`, with the click, unless one is open.
StoreManager& OpenStore(Object& parent, int storeId = 0);

} // namespace zestova
