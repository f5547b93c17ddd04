/*
 * Builds the special offers under one full-size object of the canvas: the script, the store popup
 * with its two cards, and the popup that offers gems for a video. Clicks go to the script's
 * methods, and the script reaches the widgets through its parts. Both popups start hidden, while
 * the object that carries the script does not.
 */
#include "services/offers/special_offer_script.h"

#include <fmt/core.h>

#include "engine/scene/run.h"
#include "services/ads/video_reward.h"
#include "services/look/notice.h"
#include "services/purchases/products.h"
#include "services/store/store_widgets.h"

namespace zestova {

namespace {
constexpr Vec2 kPanelSize{1080, 600};
constexpr Vec2 kFirstOfferAt{-20, 0}, kSecondOfferAt{326, 0};
constexpr Vec2 kChefAt{-350, -66}, kChefSize{320, 470};
constexpr Vec2 kBubbleAt{-346, 178}, kBubbleSize{310, 110};
constexpr Vec2 kFreeGemsAt{0, -278};

Popup& AddFreeGemsPopup(Object& parent, SpecialOfferScript& offers) {
  const Notice notice = AddNotice(parent.AddFillingChild("WVTGGpopup").Hide(), {.title = "Free Gems"}, "store/gems-2",
                                  fmt::format("Watch a short video\nand get {} gems!", kVideoReward.gems));
  notice.AddMainButton("WatchBtn", "Watch", "ui/video").clicked.Connect(offers, &SpecialOfferScript::WatchVideoForGems);
  // The script has no method for this popup's close button, so the button gets its action here.
  HideOnClose(notice.popup);
  return notice.popup;
}

} // namespace

SpecialOfferScript& AddSpecialOffers(Object& canvas) {
  Object& home = canvas.AddFillingChild("SpecialOffers");
  auto& offers = home.Add<SpecialOfferScript>();
  canvas.Game().SetInstance(offers);
  Popup& popup =
      AddPopupFrame(home.AddFillingChild("SOPopupStore").Hide(),
                    {.title = "Special Offers", .size = kPanelSize, .closeState = "PopUpClose", .closeSeconds = 0.8f});
  Object& body = popup.Body();
  AddImage(body, "chef/point", kChefAt, kChefSize);
  AddNote(AddImage(body, "ui/bubble", kBubbleAt, kBubbleSize).Self(), "My two biggest\ntreats, just for you!", {0, 3},
          24);
  Button& first = AddOfferCard(body, "SO1Btn", product::kSpecialOffer1, kFirstOfferAt);
  Button& second = AddOfferCard(body, "SO2Btn", product::kSpecialOffer2, kSecondOfferAt);
  first.clicked.Connect(offers, &SpecialOfferScript::BuySpecialOffer1);
  second.clicked.Connect(offers, &SpecialOfferScript::BuySpecialOffer2);
  AddButton(body, "FreeGemsBtn", "Free Gems", kFreeGemsAt, Hue::Blue, {290, 80}, "ui/video")
      .clicked.Connect(offers, &SpecialOfferScript::FreeGemsBtnClicked);
  // Closing goes through the script rather than HideOnClose, as it also asks for an ad and stops
  // the purchase waits.
  popup.closeButton->clicked.Connect(offers, &SpecialOfferScript::CancelButton);
  // The order of the buttons is the offer number that Buy takes: first is 0, second is 1.
  // OnStarted uses them, so they must be set by then.
  offers.parts = {popup, AddFreeGemsPopup(home, offers), {first, second}};
  return offers;
}

} // namespace zestova
