/*
 * Creates the cross-promotion's downloader and popup, which last for the whole run, and the
 * buttons that open the popup from a screen. The popup holds a framed and an unframed place; the
 * script shows the one that suits the ad, with one link button for both. AddCrossPromotion must
 * run first, since each button connects to the popup's instance.
 */
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "services/promotion/custom_ad_popup.h"
#include "services/promotion/custome_ad_downloader.h"
#include "services/promotion/promotion_button.h"

namespace zestova {

namespace {

constexpr Vec2 kFrameSize{1060, 620}, kFramedPictureSize{960, 520};
constexpr Vec2 kUnframedPictureSize{1140, 640};
constexpr Vec2 kLinkButtonAt{0, -272};
constexpr Vec2 kCaptionAt{0, -44}, kCaptionSize{112, 32};

/// Shows a button only while an ad is ready.
class PromotionButton : public Component {
public:
  explicit PromotionButton(Object& button) : button_(button) {}

  // Asked each frame, as the downloader becomes ready at some later time and is unready again
  // while it prepares the next ad.
  void OnFrame() override { button_->Show(Instance<CustomeAdDownloader>()->IsCustomAdReady()); }

private:
  Handle<Object> button_;
};

CustomAdPopup::Place AddPlace(Object& body, CustomAdPopup& popup, bool framed) {
  Object& place = body.AddChild(framed ? "Framed" : "Unframed");
  if (framed) AddImage(place, "ui/panel", {}, kFrameSize);
  Image& picture = place.AddChild("Picture", {}, framed ? kFramedPictureSize : kUnframedPictureSize).Add<Image>();
  // Sets the close button 24 in from the corner: the framed place gives (506, 286), the unframed
  // one (546, 296).
  const Vec2 corner = (framed ? kFrameSize : kUnframedPictureSize) / 2.f - 24.f;
  AddPictureButton(place, "CloseBtn", "ui/close", corner).clicked.Connect(popup, &CustomAdPopup::CloseBtnPressed);
  return {place, picture};
}

} // namespace

void AddCrossPromotion(Run& run) {
  Object& home = run.AddService<CustomeAdDownloader>("CustomAds").Self();
  auto& popup = home.Add<CustomAdPopup>();
  run.SetInstance(popup);
  Object& root = home.AddFillingChild("CustAdPopup").Hide();
  Object& body = AddPopupFrame(root, {.hasCloseButton = false, .shade = 0.8f}).Body();
  popup.parts = {root, AddPlace(body, popup, true), AddPlace(body, popup, false)};
  AddButton(body, "LinkBtn", "Play Now", kLinkButtonAt).clicked.Connect(popup, &CustomAdPopup::LinkBtnPressed);
}

Object& AddCrossPromotionButton(Object& parent, Vec2 at) {
  Object& home = parent.AddChild("CrossPromotion", at);
  Button& button = AddRoundButton(home, "CustomAdBtn", "ui/crown", {}, Hue::Purple);
  AddLabel(AddImage(button.Face(), "ui/bar-back", kCaptionAt, kCaptionSize).Self(), "More Fun", {0, 1}, 19);
  button.clicked.Connect(*parent.Game().Instance<CustomAdPopup>(), &CustomAdPopup::ShowCustomAd);
  // The component sits on the button's parent, so that hiding the button does not hide the
  // component that must show it again.
  home.Add<PromotionButton>(button.Self().Hide());
  return home;
}

} // namespace zestova
