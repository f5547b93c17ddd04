#pragma once

#include "engine/kit/popup.h"

namespace zestova {

/// Sells the first special offer while its hour runs. It belongs to the map's CountDownTimer.
class TimedOfferPopup : public Component {
public:
  explicit TimedOfferPopup(Popup& popup) : popup_(popup) {}

  void BuyEO();
  void ClosePopup();

private:
  Handle<Popup> popup_;
};
using sd = TimedOfferPopup;

} // namespace zestova
