#pragma once

#include <array>

#include "engine/scene/component.h"
#include "services/purchases/products.h"

namespace zestova {

class Button;
class Popup;
class ScrollView;
class Text;

/// The template "Store": coins, gems, packs and boosters. Instance<StoreManager>() is the one that is open.
class StoreManager : public Component {
public:
  /// The shelves of the one scrolling view, from the top.
  enum Shelf { kCoinShelf, kGemShelf, kBoosterShelf, kPackShelf, kShelfCount };

  struct Parts {
    Handle<ScrollView> view;
    std::array<float, kShelfCount> shelfOffsets{};
    Handle<Popup> popup, freeCoinsPopup;
    Handle<Button> removeAdsBtn;
    std::array<Handle<Text>, kBoosterKinds> boosterAmounts;
  };

  Parts parts;

  /// Coins and gems are in sight from the start; the boosters' number scrolls to them.
  void OpenSelectedStore(int storeId);
  void ScrollTo(Shelf shelf);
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
  void OnEnabled() override { ShowWhatIsOwned(); }

private:
  void ShowWhatIsOwned();
  Routine Glide(float offset);

  RoutineId glide_ = RoutineId::None;
};

void BuildStore(Object& root);

/// Opens a store under `parent`, unless one is open, and selects `storeId` in it.
StoreManager& OpenStore(Object& parent, int storeId = 0);

} // namespace zestova
