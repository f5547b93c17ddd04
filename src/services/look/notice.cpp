/*
 * Builds the common popup of picture, message and buttons, along with the showcase card behind the
 * picture. AddNotice creates the frame and its contents and returns references to them with the
 * height for buttons; the caller then adds one main button or a pair through the Notice.
 */
#include "services/look/notice.h"

#include "data/audio/audio_controller.h"
#include "engine/kit/ornaments.h"

namespace zestova {

namespace {
constexpr Vec2 kNoticeSize{660, 510};
constexpr Vec2 kShowcaseSize{540, 230};
constexpr Vec2 kMessageBox{540, 104};
constexpr float kShowcaseFromTop = 190, kMessageFromTop = 368, kButtonFromBottom = 26;
// The centres of a pair are 290 apart, so main buttons wider than that would overlap.
constexpr float kPairX = 145;
constexpr float kCardRim = 12;

} // namespace

Button& Notice::AddMainButton(std::string name, std::string_view label, std::string_view icon) const {
  return AddButton(popup.Body(), std::move(name), label, {0, buttonY}, Hue::Green, kMainButtonSize, icon);
}

Button& Notice::AddLeftButton(std::string name, std::string_view label, std::string_view icon, Hue hue) const {
  return AddButton(popup.Body(), std::move(name), label, {-kPairX, buttonY}, hue, kMainButtonSize, icon);
}

Button& Notice::AddRightButton(std::string name, std::string_view label, std::string_view icon) const {
  return AddButton(popup.Body(), std::move(name), label, {kPairX, buttonY}, Hue::Green, kMainButtonSize, icon);
}

Notice AddNotice(Object& root, PopupLook look, std::string_view picture, std::string_view message, float extraHeight) {
  // Replaces any size that the caller put in the look.
  look.size = kNoticeSize + Vec2{0, extraHeight};
  const float top = look.size.y / 2;
  Popup& popup = AddPopupFrame(root, look);
  // Picture and message are measured from the top, buttons from the bottom. At a height of 510
  // they stand at 65, -113 and -229; 60 of extra height widens the step from message to buttons
  // from 116 to 176.
  Object& showcase = AddShowcase(popup.Body(), "Showcase", "ui/card", {0, top - kShowcaseFromTop}, kShowcaseSize);
  Image& image = showcase.AddChild("Picture", {0, 2}, kGoodsSize * 1.2f).Add<Image>(picture);
  Text& text = AddNote(popup.Body(), message, {0, top - kMessageFromTop}, 33, kMessageBox);
  text.Self().name = "Message";
  return {popup, image, text, -top + kButtonFromBottom};
}

void HideOnClose(Popup& popup) {
  popup.closeButton->clicked.Connect(popup, [&popup] {
    PlayClick(popup);
    popup.CloseAndHide();
  });
}

Object& AddShowcase(Object& parent, std::string name, std::string_view card, Vec2 at, Vec2 size) {
  Object& showcase = parent.AddChild(std::move(name), at, size);
  showcase.Add<Image>(card);
  // Inset by the card's rim on each side: a card of 540 by 230 gets a window of 516 by 206.
  Object& window = showcase.AddChild("Light", {0, 2}, size - 2 * kCardRim);
  window.clipsChildren = true;
  // Sized by the longer side, so the rays exceed the shorter one; the clipping window keeps them
  // off the rim.
  AddRays(window, {}, std::max(size.x, size.y), kGoodsRaysSpeed).Self().alpha = 0.5f;
  return showcase;
}

} // namespace zestova
