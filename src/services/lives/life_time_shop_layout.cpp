/*
 * Builds the life shop: a heart row and a hint above two gem packs, with an info button at the end
 * of each of the two upper rows. The widgets are made first, then LifeTimeShop is added to the
 * root and the clicks are connected to it.
 */
#include "services/lives/life_time_shop.h"

#include "engine/kit/popup.h"
#include "engine/save/save_store.h"
#include "services/lives/life_labels.h"
#include "services/purchases/products.h"
#include "services/store/goods_cards.h"
#include "services/store/set_inapp_prices.h"

namespace zestova {

namespace {
constexpr Vec2 kPanelSize{880, 620};
constexpr Vec2 kHeartsAt{-40, 182};
constexpr Vec2 kHintAt{-40, 92};
constexpr float kInfoX = 358;
// Clear of the panel's bottom rim.
constexpr Vec2 kLeftCardAt{-190, -98}, kRightCardAt{190, -98};
// With centres at -190 and 190, a width of 360 leaves a gap of 20 between the cards.
constexpr Vec2 kCardSize{360, 300};

Button& AddGemPack(Object& body, std::string buttonName, int productIndex, Vec2 at) {
  const std::string_view title = ProductAt(productIndex).title;
  const GoodsCard card =
      AddLargeCard(body, std::string(title), "ui/card", ProductPicture(productIndex), title, at, kCardSize);
  Button& buy = card.AddBuyButton(std::move(buttonName), "");
  // The button is made with an empty label, which SetInappPrices receives together with the
  // product index.
  buy.Self().Add<SetInappPrices>(*buy.label, productIndex, "Error");
  return buy;
}

/// Stands at the end of the row that it explains and wears that row's icon. It is part of the panel's trim, which
/// fades while the explanation, or any popup, covers the shop.
void AddInfoButton(LifeTimeShop& shop, Popup& popup, int infoId, std::string_view icon, float y) {
  Button& button =
      AddPictureButton(popup.Body().Require("Trim"), Key("InfoBtn", infoId), "ui/info", {kInfoX, y}, {58, 58});
  AddImage(button.Face(), icon, {20, -20}, Vec2(30));
  // The id is captured by value, since the parameter is gone by the time of a click.
  button.clicked.Connect(shop, [&shop, infoId] { shop.OnInfoButtons(infoId); });
}

} // namespace

void BuildLifeShop(Object& root) {
  Popup& popup = AddPopupFrame(
      root, {.title = "Life Shop", .size = kPanelSize, .closeState = "LifeStorePopupClose", .closeSeconds = 1});
  Object& body = popup.Body();
  AddHeartRow(body, kHeartsAt);
  AddNote(body, "Gems refill your lives at once. Stock up!", kHintAt, 28, {kHeartRowSize.x, 0});
  Button& smaller = AddGemPack(body, "BuyGems1500", product::kGems1500, kLeftCardAt);
  Button& larger = AddGemPack(body, "BuyLife01", product::kGems3000, kRightCardAt);

  // Needs the larger pack's button, which it disables once the five-life purchase is made.
  auto& shop = root.Add<LifeTimeShop>(popup, larger);
  smaller.clicked.Connect(shop, &LifeTimeShop::BuySmallerPack);
  for (Button* button : {&larger, popup.closeButton.Get()}) {
    // OnPopupButtons tells the two apart by object name. If "BuyLife01" were renamed here alone, a
    // click on that pack would close the shop.
    button->clicked.Connect(shop, [&shop, button] { shop.OnPopupButtons(button->Self().name); });
  }
  // Both info buttons take their height from the row they explain, so they move with it.
  AddInfoButton(shop, popup, 1, "ui/heart", kHeartsAt.y);
  AddInfoButton(shop, popup, 2, "ui/gem", kHintAt.y);
}

} // namespace zestova
