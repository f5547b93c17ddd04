#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace zestova {

class Button;
class Popup;

/// The template "LifeStorePopup": the lives at a glance, and the gems that refill them.
class LifeTimeShop : public Component {
public:
  LifeTimeShop(Popup& popup, Button& fiveLife);

  /// "BuyLife01" buys; any other button closes the shop.
  void OnPopupButtons(std::string_view btnName);
  void BuySmallerPack();
  void OnInfoButtons(int infoId);

  void OnFrame() override;

private:
  Handle<Popup> popup_;
  Handle<Button> fiveLife_;
};

void BuildLifeShop(Object& root);

} // namespace zestova
