/*
 * Builds the three offer popups and wires them to their behaviour. `AddOffer` lays out one common
 * panel from an `OfferLook` and returns an `OfferView`; `AddBehaviour` then puts the offer's
 * component on the popup's root and connects the buttons and the controller's `finished` signal to
 * it. Two small components adjust the layout as it runs: one centres the price beside the button's
 * word, the other moves the save-me popup away from the spotlight. `AddOffers` creates the burn
 * spotlight first, because both `ShowBurnMsg` and the save-me popup need it.
 */
#include "level/popups/offers/offers_layout.h"

#include "data/game_data.h"
#include "engine/behaviour.h"
#include "engine/draw/view.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "level/controller/main_game_controller.h"
#include "level/effects/spotlight.h"
#include "level/popups/offers/save_me_message_popup.h"
#include "level/popups/offers/show_burn_msg.h"
#include "level/popups/popup_pieces.h"
#include "services/store/store_widgets.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zestova {

namespace {

constexpr Vec2 kPanelSize{740, 510};
// Positions are centres. The card ends at -196 + 122 = -74 and the well begins at 128 - 186 = -58,
// which leaves a gap of 16 between them.
constexpr Vec2 kCardAt{-196, 44}, kCardSize{244, 244};
constexpr Vec2 kWellAt{128, 46}, kWellSize{372, 228};
constexpr Vec2 kTipAt{0, -128};
constexpr Vec2 kAcceptAt{124, -234}, kAcceptSize{330, 92}, kGiveUpAt{-168, -234};
constexpr Vec2 kBalanceAt{-100, 42};
constexpr float kBurnSpotDiameter = 3.4f;

// What differs from one offer to the next. Places and sizes are shared, and `AddOffer` overwrites
// `frame.size`.
struct OfferLook {
  const char* name;
  PopupLook frame;
  const char* acceptName;
  const char* card;
  const char* icon = "";
  std::string gain;
  const char* description = "";
  const char* tipIcon = "";
  const char* tip = "";
};

// Carries the built pieces from `AddOffer` to `AddBehaviour`. It owns none of them: the references
// point into the scene.
struct OfferView {
  ContinueOffer::Parts parts;
  SaveMeMessagePopup::Message message;
  Object& root;
  Button& accept;
  Button& giveUp;
};

/// Moves a popup's body aside from whatever is in the spotlight, as far as the window lets it.
class KeepClearOfSpotlight : public Component {
public:
  void OnAnimate() override {
    // To clear something near the middle, in world units, the popup has to shrink as well.
    constexpr float kMiddle = 2.7f, kAside = 270, kShrunkAside = 400, kShrunk = 0.82f;
    // Half the panel with the close button over its corner, and a little room to the window's edge.
    constexpr float kHalfWidth = kPanelSize.x / 2 + 34;
    // Only the first lit object counts, and with none lit the popup goes back to the middle at
    // full size.
    const std::vector<Object*> lit = Game().FindTagged(kSpotlightTag);
    const float x = lit.empty() ? 0 : lit.front()->GlobalPosition().x;
    const bool shrinks = !lit.empty() && std::abs(x) < kMiddle;
    const float scale = shrinks ? kShrunk : 1;
    // The body's position is multiplied by its parent's scale, so the room is divided by it. On a
    // canvas 1280 wide, 640 - 404 leaves 236, less than the 270 wanted; shrunk to 0.82 it is about
    // 780 - 404 = 376, less than 400.
    const float reach = Game().View().CanvasSize().x / 2 / scale - kHalfWidth;
    const float aside = std::clamp(shrinks ? kShrunkAside : kAside, 0.f, std::max(reach, 0.f));
    // Moves to the side opposite the lit object; one exactly at 0 sends the popup left.
    Self().position.x = lit.empty() ? 0 : -std::copysign(aside, x);
    Self().Parent()->scale = Vec2(scale);
  }
};

/// Keeps the price inside the button, to the right of its word, and the word alone in the middle when the offer is
/// free.
class PriceBesideLabel : public Component {
public:
  PriceBesideLabel(Text& label, Object& price, Text& amount) : label_(label), price_(price), amount_(amount) {}

  static constexpr float kGemSide = 52, kGap = 14, kFigureGap = 4;

  void OnAnimate() override {
    // `ContinueOffer::OnFrame` hides the price while the offer is free.
    if (!price_->IsShownItself()) {
      label_->Self().position.x = 0;
      return;
    }
    // Centres word, gem and figure as one group. With a word 100 wide and a figure 40 wide the
    // total is 210, so it starts at -105: the word's centre is at -55, the price begins at 9, and
    // the figure ends at 105.
    const float word = label_->Extent().x, figure = amount_->Extent().x;
    const float left = -(word + kGap + kGemSide + kFigureGap + figure) / 2;
    label_->Self().position.x = left + word / 2;
    price_->position.x = left + word + kGap;
    amount_->Self().position.x = kGemSide + kFigureGap + figure / 2;
  }

private:
  Handle<Text> label_;
  Handle<Object> price_;
  Handle<Text> amount_;
};

OfferView AddOffer(Object& canvas, MainGameController& controller, OfferLook look) {
  Object& root = canvas.AddChild(look.name).Hide();
  look.frame.size = kPanelSize;
  Popup& frame = AddPopupFrame(root, look.frame);
  Object& body = frame.Body();
  AddGemCounter(root, kBalanceAt, false).root.Anchor(anchor::kBottomRight);

  SaveMeMessagePopup::Message message{.titleTxt = frame.title};
  message.icon = AddShowpiece(body, look.card, look.icon, kCardAt, kCardSize).Require<Image>();
  Object& well = AddImage(body, "ui/well", kWellAt, kWellSize).Self();
  // The text width leaves 18 free on either side of the well.
  AddLabel(well, look.gain, {0, 64}, 44, {kWellSize.x - 36, 0}).style.color = kGold;
  message.discriptionTxt = AddNote(well, look.description, {0, -36}, 26, {kWellSize.x - 36, 124});
  message.boosterIcon = AddImage(body, look.tipIcon, kTipAt + Vec2(-268, 0), Vec2(70));
  // Beside its icon, however short it is.
  message.bottomNoteTxt = AddNote(body, look.tip, kTipAt + Vec2(44, 0), 24, {520, 64});
  message.bottomNoteTxt->style.align = Align::Left;

  Button& giveUp = AddButton(body, "GiveUpBtn", "Give Up", kGiveUpAt, Hue::Red, {200, 84});
  // The label starts empty, since `ContinueOffer::OnFrame` writes either "Free!" or the paid text
  // into it.
  Button& accept = AddButton(body, look.acceptName, "", kAcceptAt, Hue::Green, kAcceptSize);
  Text& freeUses = AddBadge(accept.Face(), {kAcceptSize.x / 2 - 20, 32});
  // The price's left end; the gem and the figure follow it.
  constexpr float kLift = kAcceptSize.y * 0.07f;
  Object& price = accept.Face().AddChild("Price", {0, kLift});
  AddImage(price, "ui/gem", {PriceBesideLabel::kGemSide / 2, 0}, Vec2(PriceBesideLabel::kGemSide));
  // Has to be a direct child of `price`: the offer shows and hides the price tag through this
  // text's parent.
  Text& amount = AddLabel(price, "", {}, 36);
  amount.style.outline = accept.label->style.outline;
  accept.Self().Add<PriceBesideLabel>(*accept.label, price, amount);
  // The parts are filled by position, and the last three are all texts: the button's word, the
  // badge, then the price figure. Swapping them would still compile.
  return {{controller, frame, accept.label, freeUses, amount}, message, root, accept, giveUp};
}

template <class Offer>
Offer& AddBehaviour(const OfferView& view, const auto& accept, const auto& decline) {
  // The component sits on the root and not on the body, because closing hides the object that
  // holds it, and the gem counter has to go with the panel.
  auto& offer = view.root.Add<Offer>(view.parts);
  // The give-up button and the frame's close button share this, so closing the popup counts as
  // declining. `std::invoke` lets callers pass either a lambda or a member function.
  const auto declineIt = [&offer, decline] { std::invoke(decline, offer); };
  view.accept.clicked.Connect(offer, [&offer, accept] { std::invoke(accept, offer); });
  view.giveUp.clicked.Connect(offer, declineIt);
  view.parts.popup->closeButton->clicked.Connect(offer, declineIt);
  // When the level ends while the offer is still open, the offer is hidden without an answer.
  view.parts.controller->finished.Connect(offer, &ContinueOffer::Withdraw);
  return offer;
}

Object& AddMoreTime(Object& canvas, MainGameController& controller) {
  const OfferView view =
      AddOffer(canvas, controller,
               {.name = "AddTime-Popup",
                .frame = {.title = "Time's Up!", .closeState = "MoreTimePopupClose", .closeSeconds = 0.867f},
                .acceptName = "AddTimeBtn",
                .card = "ui/card",
                .icon = "ui/booster-time",
                .gain = fmt::format("+{} Seconds", MoreTimePopup::kSeconds),
                .description = "Keep the kitchen open a little longer and reach your target!",
                .tipIcon = "ui/heart-broken",
                .tip = "If you give up now, this level is lost."});
  // Both buttons go through one handler that tells them apart by name, so the accepting name must
  // keep its "AddTime" prefix.
  const auto press = [](const char* name) {
    return [name](MoreTimePopup& offer) { offer.OnAddTimePopupButtons(name); };
  };
  return AddBehaviour<MoreTimePopup>(view, press("AddTimeBtn"), press("Close")).Self();
}

// The number of customers is read here, when the popup is built; a later change to the order list
// would not alter the label.
Object& AddMoreCustomers(Object& canvas, MainGameController& controller) {
  const OfferView view =
      AddOffer(canvas, controller,
               {.name = "OutOfCustomers",
                .frame = {.title = "Out of Customers!", .closeState = "BuyCustomerPopupClose", .closeSeconds = 0.667f},
                .acceptName = "OkBtn",
                .card = "ui/card-purple",
                .icon = "ui/booster-customers",
                .gain = fmt::format("+{} Customers", canvas.Game().Shared<GameData>().outOfCustomersOrder.size()),
                .description = "Invite a few more hungry guests and reach your target!",
                .tipIcon = "ui/heart-broken",
                .tip = "If you give up now, this level is lost."});
  return AddBehaviour<OutOfCustomers>(view, &OutOfCustomers::onOkBtn, &OutOfCustomers::onCloseBtn).Self();
}

Object& AddSaveMe(Object& canvas, MainGameController& controller, Object& burnBlack) {
  // No icon, description or tip is given: `message` hands the popup the handles through which it
  // can set them.
  const OfferView view = AddOffer(canvas, controller,
                                  {.name = "SaveMessage",
                                   .frame = {.title = "Oh No!", .shade = 0.38f},
                                   .acceptName = "ContinueBtn",
                                   .card = "ui/card-gold",
                                   .gain = "Oh No!"});
  // Belongs on the body, as it moves its own object and scales the parent. On the root it would
  // scale the whole canvas.
  view.parts.popup->Body().Add<KeepClearOfSpotlight>();
  auto& offer = AddBehaviour<SaveMeMessagePopup>(view, &SaveMeMessagePopup::ContinueWithGems,
                                                 &SaveMeMessagePopup::HideGameFinishMsg);
  offer.message = view.message;
  offer.burnBlack = burnBlack;
  return view.root;
}

} // namespace

void AddOffers(Object& canvas, MainGameController& controller, LevelInterface& ui) {
  Run& run = canvas.Game();
  // The spotlight hangs in the world and not on the canvas, so it is placed in world units.
  Object& targets = run.World().AddChild("Targets");
  Object& burnBlack = AddSpotlight(targets, "burnBlack", {}, kBurnSpotDiameter);
  run.SetInstance(targets.Add<ShowBurnMsg>(controller, burnBlack));

  ui.addTimePopup = AddMoreTime(canvas, controller);
  ui.outOfCustomers = AddMoreCustomers(canvas, controller);
  ui.saveMessage = AddSaveMe(canvas, controller, burnBlack);
}

} // namespace zestova
