#pragma once

#include "engine/kit/popup.h"

namespace zestova {

/// The template "BuyGemsPopup", for a level's offer that costs more gems than the player has. Closing only hides it.
class BuyGemsScript : public Component {
public:
  explicit BuyGemsScript(Popup& popup) : popup_(popup) {}

  void BuyGemsBtnClicked();
  void WatchAdsBtnClicked();
  void CloseBtnPressed();

private:
  Handle<Popup> popup_;
};

void BuildBuyGemsPopup(Object& root);

} // namespace zestova
