/*
 * Builds the hidden keys popup on the map's canvas and hands the pieces that change to
 * MedalsInfoPop through its Parts. AddKeysPopup makes the frame and the component first, since the
 * helpers fill that component's parts. Names, counts and button labels start empty, because
 * MedalsInfoPop writes them at each showing.
 */
#include "engine/kit/popup.h"
#include "menus/keys/medals_info_pop.h"
#include "menus/widgets/menu_widgets.h"

namespace zestova {
namespace {

constexpr Vec2 kPanelSize{900, 520};
constexpr Vec2 kCardAt{-238, 4}, kCardSize{330, 340};
constexpr float kTextX = 172, kWellWidth = 460, kFootY = -230, kPairX = 170;

void AddPreview(Object& body, MedalsInfoPop::Parts& parts) {
  parts.resPreview = AddBuildingCard(body, kCardAt, kCardSize);
  parts.lock = AddImage(parts.resPreview->Self(), "ui/lock", {0, -30}, Vec2(110)).Self();
  Object& plate = AddImage(body, "ui/plate-red", kCardAt - Vec2(0, kCardSize.y / 2 - 14), {270, 54}).Self();
  parts.restaurantName = AddLabel(plate, "", {0, 3}, 27, {230, 0});
}

void AddProgress(Object& body, MedalsInfoPop::Parts& parts) {
  Object& well = AddImage(body, "ui/well", {kTextX, -98}, {kWellWidth, 124}).Self();
  well.name = "Progress";
  AddImage(well, "ui/glow", {-160, 0}, Vec2(140));
  AddImage(well, "ui/key", {-160, 0}, Vec2(88));
  parts.keysText = AddLabel(well, "", {54, 24}, 42, {280, 0});
  parts.keysBar = AddBar(well, "KeysBar", {54, -26}, {300, 32}, Hue::Gold);
  parts.progress = well;
}

// Takes the same place and size as the progress well. MedalsInfoPop::Present shows one of the two
// and hides the other.
Object& AddCelebration(Object& body) {
  Object& celebration = body.AddChild("Celebration");
  Object& well = AddImage(celebration, "ui/well", {kTextX, -98}, {kWellWidth, 124}).Self();
  AddImage(well, "chef/face", {-160, 0}, Vec2(108));
  AddLabel(well, "Grand Opening!", {58, 2}, 38, {300, 0}).style.color = kGold;
  AddConfetti(celebration).position.z = -2;
  return celebration;
}

} // namespace

MedalsInfoPop& AddKeysPopup(Object& canvas) {
  // Hidden from the start, because MedalsInfoPop::OnEnabled writes to parts that are filled only
  // by the end of this function.
  Object& root = canvas.AddChild("KeysPopup").Hide();
  Popup& frame = AddPopupFrame(
      root, {.title = "Keys Info", .size = kPanelSize, .closeState = "FindKeyPopupClose", .closeSeconds = 0.875f});
  Object& body = frame.Body();
  MedalsInfoPop& popup = root.Add<MedalsInfoPop>();
  MedalsInfoPop::Parts& parts = popup.parts;
  parts.popup = frame;
  // Passing false makes the cross a plain close, which never starts the search for missing keys.
  frame.closeButton->clicked.Connect(popup, [&popup] { popup.BtnClose(false); });

  AddPreview(body, parts);
  Object& card = AddImage(body, "ui/well", {kTextX, 74}, {kWellWidth, 188}).Self();
  parts.details = AddNote(card, "", {}, 33, {kWellWidth - 44, 164});
  parts.details->Self().name = "Details";
  AddProgress(body, parts);
  parts.celebration = AddCelebration(body);

  parts.fOPUBtn = AddButton(body, "ActionBtn", "", {0, kFootY});
  parts.fOPUBtn->clicked.Connect(popup, &MedalsInfoPop::OnActionButton);
  parts.buyMadelsBtn = AddButton(body, "BuyKeysBtn", "", {kPairX, kFootY}, Hue::Gold, kMainButtonSize, "ui/gem");
  parts.buyMadelsBtn->clicked.Connect(popup, &MedalsInfoPop::BtnBuyClick);
  // Sits on the buy button's face as a small badge: a key with the number of keys that the price
  // covers.
  Object& bought = AddImage(parts.buyMadelsBtn->Face(), "ui/round-purple", {128, 14}, Vec2(84)).Self();
  AddImage(bought, "ui/key", {0, 2}, Vec2(56));
  parts.mLevelsCountText = AddBadge(bought, {28, -26});
  return popup;
}

// Call it after the buy button was shown or hidden, as it reads that state. With the buy button at
// 170 the action button goes to -170, which centres the pair; alone it goes to 0.
void ArrangeKeysButtons(const MedalsInfoPop::Parts& parts) {
  parts.fOPUBtn->Self().position.x = parts.buyMadelsBtn->Self().IsShownItself() ? -kPairX : 0;
}

} // namespace zestova
