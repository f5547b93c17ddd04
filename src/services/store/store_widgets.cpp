/*
 * Builds the coin, gem and lives counters, the price buttons and the offer cards. A coin or gem
 * counter gets a component that reads the saved number again whenever it animates, so code that
 * changes the save need not tell the counter. Its plus opens the store at the matching shelf.
 * Price buttons and offer cards are only built and returned here, and what a click buys is left to
 * the caller.
 */
#include "services/store/store_widgets.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "services/lives/life_labels.h"
#include "services/store/goods_cards.h"
#include "services/store/set_inapp_prices.h"
#include "services/store/store_manager.h"

namespace zestova {

namespace {

/// Keeps a counter at a number of the save. Its icon jumps when the number rises.
class WalletLabel : public Component {
public:
  // The key is kept as a view, so its characters must outlive the label. The callers below pass
  // keys that belong to SharedPreferences.
  WalletLabel(const Counter& counter, std::string_view key) : label_(counter.text), icon_(counter.icon), key_(key) {}

  // Shows the saved number at once, so a change made while the label was disabled brings no jump.
  void OnEnabled() override { Show(Prefs().GetInt(key_)); }
  void OnAnimate() override {
    const int amount = Prefs().GetInt(key_);
    // Compared before Show overwrites shown_. From 100 to 150 the icon jumps and the text changes;
    // from 150 to 90 only the text changes.
    if (amount > shown_) PunchScale(icon_->Self(), {0.35f, 0.35f}, 0.6f, Clock::Real);
    if (amount != shown_) Show(amount);
  }

private:
  void Show(int amount) {
    shown_ = amount;
    label_->Set(amount);
  }

  Handle<Text> label_;
  Handle<Image> icon_;
  std::string_view key_;
  int shown_ = 0;
};

using CoinsCounter = WalletLabel;
using GemsCounter = WalletLabel;

Counter KeepAt(const Counter& counter, std::string_view key, StoreManager::Shelf shelf) {
  auto& label = counter.root.Add<WalletLabel>(counter, key);
  // The canvas is looked up at the click, not while the counter is being built.
  if (counter.plus) counter.plus->clicked.Connect(label, [&label, shelf] { OpenStore(label.Game().Canvas(), shelf); });
  return counter;
}

} // namespace

Counter AddCoinCounter(Object& parent, Vec2 at, bool withPlus, float width) {
  return KeepAt(AddCounter(parent, "Coins", "ui/coin", at, width, withPlus), SharedPreferences::coinsCount,
                StoreManager::kCoinShelf);
}

Counter AddGemCounter(Object& parent, Vec2 at, bool withPlus, float width) {
  return KeepAt(AddCounter(parent, "Gems", "ui/gem", at, width, withPlus), SharedPreferences::diamondsCount,
                StoreManager::kGemShelf);
}

Counter AddLivesCounter(Object& parent, Vec2 at, bool withPlus, float width) {
  const Counter counter = AddCounter(parent, "Lives", "ui/heart", at, width, withPlus);
  // Starts empty. Counter_ is handed this label on the heart, while LIFESAddCounter gets the text
  // beside it.
  Text& count = AddLabel(counter.icon.Self(), "", {0, 3}, 28);
  count.Self().name = "Count";
  counter.root.Add<Counter_>(counter.icon, count, counter.plus);
  auto& countdown = counter.root.Add<LIFESAddCounter>(counter.text);
  if (counter.plus) {
    counter.plus->clicked.Connect(countdown, [&countdown] {
      PlayClick(countdown);
      countdown.Instance<InitScript>()->ShowBuyLifePopup();
    });
  }
  return counter;
}

Button& AddPriceButton(Object& parent, std::string name, int productIndex, Vec2 at, Vec2 size) {
  const bool isFree = productIndex == SetInappPrices::kFree;
  // kFree is tested first, so it never reaches ProductAt and need not be the index of a product.
  const std::string_view defaultPrice = isFree ? "Free" : ProductAt(productIndex).defaultPrice;
  Button& button = AddButton(parent, std::move(name), defaultPrice, at, isFree ? Hue::Blue : Hue::Green, size);
  button.Self().Add<SetInappPrices>(*button.label, productIndex,
                                    productIndex >= product::kSpecialOffer1 ? defaultPrice : "???");
  button.TakeDoubleClickAsOne();
  return button;
}

Button& AddOfferCard(Object& parent, std::string buttonName, int productIndex, Vec2 at, float scale) {
  const std::string_view look = productIndex == product::kSpecialOffer1 ? "ui/card-purple" : "ui/card-gold";
  const GoodsCard card = AddPackCard(parent, productIndex, look, at, kOfferCardSize.x);
  // Scales the whole card rather than its width: at 0.5 the 340 wide card appears 170 wide, with
  // its contents shrunk to match.
  card.root.scale = Vec2(scale);
  return card.AddBuyButton(std::move(buttonName), productIndex);
}

} // namespace zestova
