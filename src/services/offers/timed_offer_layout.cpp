/*
 * Builds the timed offer in two halves that one CountDownTimer ties together: a hidden popup under
 * the canvas and a round button under another parent. The button opens the popup through the
 * timer, while buying and closing go to TimedOfferPopup. Each half has its own time label, and the
 * timer's parts are filled as the halves are built.
 */
#include "services/offers/count_down_timer.h"

#include "services/look/notice.h"
#include "services/offers/timed_offer_popup.h"
#include "services/purchases/products.h"
#include "services/store/buy_button_effects.h"
#include "services/store/store_widgets.h"

namespace zestova {

namespace {
constexpr Vec2 kPanelSize{800, 570};
constexpr Vec2 kCardAt{178, -18};
constexpr Vec2 kChefAt{-180, -86}, kChefSize{320, 330};
constexpr Vec2 kHurryAt{-180, 182}, kTimeAt{-170, 122};
constexpr Vec2 kButtonTimeAt{0, -46};

void AddOfferPopup(Object& home, CountDownTimer& timer) {
  Object& root = home.AddFillingChild("EOpopup").Hide();
  Popup& popup = AddPopupFrame(
      root, {.title = "Limited Offer", .size = kPanelSize, .closeState = "PopUpClose", .closeSeconds = 0.9f});
  // The component sits on the hidden root itself, so that its Self().IsShown() tells whether the
  // popup is open.
  auto& offer = root.Add<TimedOfferPopup>(popup);
  Object& body = popup.Body();
  AddImage(body, "chef/point", kChefAt, kChefSize);
  AddNote(body, "Hurry, it ends in", kHurryAt, 29);
  Button& buy = AddOfferCard(body, "BuyEO", product::kSpecialOffer1, kCardAt);
  buy.Self().Add<BuyButtonAnimate>();
  buy.clicked.Connect(offer, &TimedOfferPopup::BuyEO);
  popup.closeButton->clicked.Connect(offer, &TimedOfferPopup::ClosePopup);
  timer.parts.popup = offer;
  timer.parts.popupTime = AddCounter(body, "TimeLeft", "ui/clock", kTimeAt, 190).text;
}

} // namespace

CountDownTimer& AddTimedOffer(Object& canvas, Object& buttonParent, Vec2 buttonAt) {
  Object& home = canvas.AddFillingChild("TimedOffer");
  auto& timer = home.Add<CountDownTimer>();
  // Fills popup and popupTime; button and buttonTime follow below, so the timer has all its parts
  // only when this function returns.
  AddOfferPopup(home, timer);

  Button& button = AddRoundButton(buttonParent, "EObtn", "store/offer-1", buttonAt, Hue::Gold);
  button.icon->Self().size = kGoodsSize * 0.45f;
  button.Self().Hide();
  button.clicked.Connect(timer, &CountDownTimer::OpenPopup);
  Object& plate = AddImage(button.Face(), "ui/plate-red", kButtonTimeAt, {100, 38}).Self();
  timer.parts.button = button;
  timer.parts.buttonTime = AddLabel(plate, "", {0, 3}, 21);
  return timer;
}

} // namespace zestova
