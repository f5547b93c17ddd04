#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"

namespace zestova {

class Button;
class Popup;

/// Sells both special offers on the map. Its popup opens by itself once, after enough visits.
class SpecialOfferScript : public Component {
public:
  struct Parts {
    Handle<Popup> soPopupStore, freeGemsPopup;
    std::array<Handle<Button>, 2> offerButtons;
  };

  Parts parts;
  /// Set by the map: while this is true the popup does not open by itself.
  std::function<bool()> isTutorialActive = [] { return false; };

  void OpenSpecilOfferStore();
  void BuySpecialOffer1() { Buy(0); }
  void BuySpecialOffer2() { Buy(1); }
  void FreeGemsBtnClicked();
  void WatchVideoForGems();
  void CancelButton();
  void DisableSpecialOfferBtns();

  void OnStarted() override;

private:
  Routine CountVisit();
  void Buy(int offer);
  Routine CloseWhenBought(int offer);
  Routine Close();

  std::array<RoutineId, 2> purchaseWaits_{};
};

/// Adds the component and its hidden popup to the map's canvas.
SpecialOfferScript& AddSpecialOffers(Object& canvas);

} // namespace zestova
