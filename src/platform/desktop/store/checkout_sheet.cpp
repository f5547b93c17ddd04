/*
 * Lays out the question whether to buy, with the goods on a card at the left and the note and
 * buttons at the right. It connects no handler to Buy or Cancel: the caller gets both with the
 * popup, and must close the sheet itself.
 */
#include "platform/desktop/store/checkout_sheet.h"

#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "platform/desktop/sheet.h"

namespace zestova {
namespace {

constexpr Vec2 kSheetSize{820, 450};
constexpr Vec2 kCardAt{-235, -14}, kCardSize{260, 310};
constexpr Vec2 kPictureAt{0, 34}, kHaloSize{240, 240}, kPictureSize{210, 190};
constexpr Vec2 kPriceAt{0, -102}, kPricePillSize{170, 54};
constexpr Vec2 kTitleAt{135, 108}, kTitleBox{430, 0};
constexpr Vec2 kNoteAt{135, 0}, kNoteWellSize{450, 130};
constexpr Vec2 kInfoAt{-172, 0}, kInfoSize{64, 64}, kNoteTextAt{40, 0}, kNoteBox{330, 104};
constexpr Vec2 kCancelAt{20, -128}, kBuyAt{250, -128}, kButtonSize{215, 82};

} // namespace

CheckoutSheet OpenCheckoutSheet(Run& run, const Goods& goods) {
  Popup& popup = OpenSheet(run, "TestStore", {.title = "Test Store", .size = kSheetSize, .hasCloseButton = false});
  Object& body = popup.Body();

  // The picture and the price are children of the card, so their positions count from it and they
  // move along with it.
  Object& card = AddImage(body, "ui/card", kCardAt, kCardSize).Self();
  AddImage(card, "ui/glow", kPictureAt, kHaloSize).color.a = 0.6f;
  AddImage(card, goods.picture, kPictureAt, kPictureSize);
  AddImage(card, "ui/pill", kPriceAt, kPricePillSize);
  AddLabel(card, goods.priceText, kPriceAt + Vec2(0, 2), 28);

  AddLabel(body, goods.title, kTitleAt, 42, kTitleBox).style.color = kGold;
  Object& note = AddImage(body, "ui/well", kNoteAt, kNoteWellSize).Self();
  AddImage(note, "ui/info", kInfoAt, kInfoSize);
  AddNote(note, "This is a test purchase.\nNo money is charged.", kNoteTextAt, 26, kNoteBox);

  Button& cancel = AddButton(body, "CancelBtn", "Cancel", kCancelAt, Hue::Red, kButtonSize);
  // This sheet has no close button, so without this line the back key would do nothing. With it,
  // the key runs whatever the caller connects to Cancel.
  ClickOnBack(cancel);
  return {popup, AddButton(body, "ConfirmBtn", "Buy", kBuyAt, Hue::Green, kButtonSize), cancel};
}

} // namespace zestova
