/*
 * Builds the store popup: one scrolling view with four shelves stacked in it, and a row of tabs
 * that jump to them. BuildStore first places the empty shelves and records their offsets, then
 * stocks each one with cards whose buttons call StoreManager with a number. The handles that
 * StoreManager needs later, such as the booster amounts and the remove-ads button, are put into
 * its `parts` along the way.
 */
#include "services/store/store_manager.h"

#include <fmt/core.h>

#include "engine/kit/controls.h"
#include "engine/save/save_store.h"
#include "services/ads/video_reward.h"
#include "services/look/notice.h"
#include "services/offers/sp_timer_btn.h"
#include "services/store/goods_cards.h"
#include "services/store/set_inapp_prices.h"
#include "services/store/store_widgets.h"

namespace zestova {

namespace {

constexpr Vec2 kPanelSize{1200, 620};
constexpr Vec2 kViewAt{0, -2}, kViewSize{1136, 490};
constexpr Vec2 kCoinCounterAt{-450, 322}, kGemCounterAt{420, 322};
constexpr float kShelfWidth = 1104, kHeadingHeight = 33;
constexpr float kJumpY = -296, kJumpStep = 240;
constexpr Vec2 kJumpSize{228, 76};

// The card height also sets how far down the next shelf starts.
struct ShelfLook {
  const char* name;
  const char* icon;
  float cardHeight;
};

// In the order of StoreManager::Shelf, since BuildStore indexes this table by shelf number.
constexpr std::array<ShelfLook, StoreManager::kShelfCount> kShelves{
    {{"Coins", "ui/coin", kShelfCardHeight},
     {"Gems", "ui/gem", kShelfCardHeight},
     {"Boosters", "ui/booster-cupcake", kShelfCardHeight},
     {"Packs", "ui/gift", kOfferCardSize.y}}};

constexpr std::array<std::string_view, kBoosterKinds> kBoosterNames{
    "Burn-Proof", "Instant Cook", "Double Credit", "Candies", "Cupcake", "More Time", "Customers"};
/// The others have no description.
constexpr int kDescribedBoosters = 5;

/// The middle of place `index` on a shelf of `places`.
Vec2 PlaceAt(int index, int places) {
  // Splits the shelf into equal places and measures from its middle. With four places, place 0 is
  // at 1104 * (0.125 - 0.5) = -414 and place 3 at 414.
  return {kShelfWidth * ((float(index) + 0.5f) / float(places) - 0.5f), 0};
}

// Binds a fixed number to the click, so that one handler can serve a whole row of buttons.
void Connect(Button& button, StoreManager& store, void (StoreManager::*handler)(int), int number) {
  button.clicked.Connect(store, [&store, handler, number] { (store.*handler)(number); });
}

// What differs between the coin and gem shelves. The products sold must have consecutive indexes,
// starting at `firstProduct`.
struct Currency {
  const char* name;
  const char* card;
  const char* freePicture;
  int freeAmount;
  int firstProduct, products;
  void (StoreManager::*buy)(int);
};

// Five products from index 1, so the last is 5, just before the first gems at 6.
constexpr Currency kCoins{
    "Coins", "ui/card", "store/coins-0", kVideoReward.coins, product::kFirstCoins, 5, &StoreManager::BuyCoins};
constexpr Currency kGems{"Gems", "ui/card-gold",        "store/gems-0", kVideoReward.gems, product::kFirstGems,
                         6,      &StoreManager::BuyGems};

void StockCurrency(Object& shelf, StoreManager& store, const Currency& currency) {
  // One place more than there are products, for the free card at number 0.
  const int places = currency.products + 1;
  for (int number = 0; number < places; ++number) {
    const bool isFree = number == 0;
    // Number 4 on the gem shelf is product 6 + 4 - 1 = 9, the same sum as in
    // StoreManager::BuyGems. For the free card the result is one below the range and is not used.
    const int index = currency.firstProduct + number - 1;
    // Adding the two lets one line serve both shelves, provided that a product here grants only
    // coins or only gems.
    const int amount = isFree ? currency.freeAmount : ProductAt(index).coins + ProductAt(index).gems;
    const GoodsCard card = AddShelfCard(shelf, Key(currency.name, number), currency.card,
                                        isFree ? currency.freePicture : ProductPicture(index), std::to_string(amount),
                                        PlaceAt(number, places), kShelfWidth / float(places));
    std::string name = fmt::format("Buy{}{}", currency.name, number);
    // The handler gets the place on the shelf, not the product index, because 0 has to mean the
    // free card.
    Connect(card.AddBuyButton(std::move(name), isFree ? SetInappPrices::kFree : index), store, currency.buy, number);
  }
}

void StockBoosters(Object& shelf, StoreManager& store) {
  for (int booster = 0; booster < kBoosterKinds; ++booster) {
    const GoodsCard card =
        AddShelfCard(shelf, Key("Booster", booster), "ui/card-purple", BoosterIcon(booster), kBoosterNames[booster],
                     PlaceAt(booster, kBoosterKinds), kShelfWidth / kBoosterKinds);
    card.picture.Self().size = Vec2(84);
    // Seven cards share the shelf, so each is only about 158 wide and the caption drops from 27 to
    // 21.
    card.root.Require("Caption").Require<Text>().style.size = 21;
    Text& amount = AddBadge(card.root, {50, 78});
    amount.Self().name = "Amount";
    // UpdateBoostersAmounts writes to all of these handles, so every booster needs its badge.
    store.parts.boosterAmounts[booster] = amount;
    // The "00" is a placeholder that SetInappPrices replaces with the price in gems when the
    // button is enabled.
    Button& buy = card.AddBuyButton(Key("BuyBooster", booster), "00", Hue::Green, "ui/gem");
    buy.Self().Add<SetInappPrices>(*buy.label, booster).isBoosters = true;
    Connect(buy, store, &StoreManager::BuyBoosters, booster);
    if (booster < kDescribedBoosters) {
      Button& info = AddPictureButton(card.root, Key("InfoBtn", booster), "ui/info", {-52, 78}, Vec2(36));
      Connect(info, store, &StoreManager::OpenBoosterInfoPopup, booster);
    }
  }
}

void StockPacks(Object& shelf, StoreManager& store) {
  // Listed in the order they stand on the shelf, which is not index order. Each pack takes the
  // card at the same position in kCards.
  constexpr std::array kPacks{product::kNoAds, product::kDailyPack, product::kBasicPack, product::kStarterPack};
  constexpr std::array kCards{"ui/card", "ui/card", "ui/card-purple", "ui/card-gold"};
  constexpr int kPlaces = kPacks.size();
  for (int place = 0; place < kPlaces; ++place) {
    const int pack = kPacks[place];
    const GoodsCard card = AddPackCard(shelf, pack, kCards[place], PlaceAt(place, kPlaces), kShelfWidth / kPlaces);
    // Ad removal has its own handler, which checks the save first. The button is kept in `parts`
    // so that ShowWhatIsOwned can disable it once the ads are gone.
    if (pack == product::kNoAds) {
      store.parts.removeAdsBtn = card.AddBuyButton("RemoveAdsBtn", pack);
      store.parts.removeAdsBtn->clicked.Connect(store, &StoreManager::BuyRemoveADs);
    } else {
      Connect(card.AddBuyButton(Key("BuyPack", pack), pack), store, &StoreManager::BuyPacks, pack);
    }
    if (pack == product::kDailyPack) AddDayCountdown(card.root, {0, 16});
  }
}

Object& AddShelf(Object& content, const ShelfLook& look, float top) {
  // `top` is the distance down from the content's top edge, while y grows upwards. The gem shelf
  // has a top of 245, so its middle is at -245 - 33 - 106 = -384.
  Object& shelf = content.AddChild(look.name, {0, -top - kHeadingHeight - look.cardHeight / 2}).Anchor(anchor::kTop);
  // The shelf's origin is the middle of its cards, so the heading lies above their upper edge:
  // (212 + 33) / 2 - 2 = 120.5, against an edge at 106.
  const float headingY = (look.cardHeight + kHeadingHeight) / 2 - 2;
  AddNote(shelf, look.name, {0, headingY}, 27);
  // Each rule runs from 80 to 540 on its side, which leaves a gap of 160 for the heading.
  for (const float side : {-1.f, 1.f}) {
    Image& rule = AddImage(shelf, "ui/white", {side * 310, headingY}, {460, 3});
    rule.fit = Image::Fit::Stretch;
    rule.color = kInkOnCream.WithAlpha(0.3f);
  }
  return shelf;
}

Popup& AddFreeCoinsPopup(Object& root, StoreManager& store) {
  // Starts hidden until StoreManager::BuyCoins shows it for button 0.
  Object& panel = root.AddFillingChild("FreeCoinsPopup").Hide();
  const Notice notice = AddNotice(panel, {.title = "Free Coins"}, "store/coins-2",
                                  fmt::format("Watch a short video\nand get {} coins!", kVideoReward.coins));
  Button& watch = notice.AddMainButton("RewardCoinsBtn", "Watch", "ui/video");
  watch.clicked.Connect(store, &StoreManager::RewardCoins);
  // A second handler on the same click closes the popup as the video is asked for. It is hidden,
  // not destroyed, so it can be shown again.
  watch.clicked.Connect(notice.popup, &Popup::CloseAndHide);
  HideOnClose(notice.popup);
  return notice.popup;
}

} // namespace

void BuildStore(Object& root) {
  Popup& popup = AddPopupFrame(
      root, {.title = "Store", .size = kPanelSize, .closeState = "StorePopupClose", .closeSeconds = 0.633f});
  Object& body = popup.Body();
  // ShowWhatIsOwned uses the booster amounts and the remove-ads button, so StockBoosters and
  // StockPacks must have filled them before the store is enabled.
  auto& store = root.Add<StoreManager>();
  ScrollView& view = AddScrollView(body, "Shelves", kViewAt, kViewSize);
  store.parts.popup = popup;
  store.parts.view = view;
  popup.closeButton->clicked.Connect(store, &StoreManager::OnCloseBtn);
  AddCoinCounter(body, kCoinCounterAt, false);
  AddGemCounter(body, kGemCounterAt, false);

  std::array<Object*, StoreManager::kShelfCount> shelves{};
  // The running height of the shelves so far. Three shelves of 33 + 212 give the offsets 0, 245,
  // 490 and 735.
  float top = 0;
  for (int shelf = 0; shelf < StoreManager::kShelfCount; ++shelf) {
    const ShelfLook& look = kShelves[shelf];
    shelves[shelf] = &AddShelf(view.Content(), look, top);
    store.parts.shelfOffsets[shelf] = top;
    top += kHeadingHeight + look.cardHeight;
    // Four tabs centred on the panel, at x = -360, -120, 120 and 360.
    const Vec2 at{kJumpStep * (float(shelf) - 1.5f), kJumpY};
    // On the panel's rim, with its trim, which fades while a popup covers the store.
    AddButton(body.Require("Trim"), fmt::format("{}Tab", look.name), look.name, at, Hue::Blue, kJumpSize, look.icon)
        .clicked.Connect(store, [&store, shelf] { store.ScrollTo(StoreManager::Shelf(shelf)); });
  }
  // One full view beyond the last offset, 735 + 490 = 1225, so that the packs can scroll up to the
  // top of the view even if their shelf is shorter than the view.
  view.SetContentLength(store.parts.shelfOffsets.back() + kViewSize.y);

  StockCurrency(*shelves[StoreManager::kCoinShelf], store, kCoins);
  StockCurrency(*shelves[StoreManager::kGemShelf], store, kGems);
  StockBoosters(*shelves[StoreManager::kBoosterShelf], store);
  StockPacks(*shelves[StoreManager::kPackShelf], store);
  store.parts.freeCoinsPopup = AddFreeCoinsPopup(root, store);
}

} // namespace zestova
