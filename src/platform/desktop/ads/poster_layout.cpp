/*
 * Builds the widgets of a full-screen poster and of the banner strip. The full-screen build opens
 * a sheet, fills its body with scenery and dish cards, lays a button over the picture, and puts
 * the tag and the close button on a layer of their own that fills the window. The parts that the
 * ad works with are then handed to a FullScreenAd on the same popup. The banner is one button,
 * with its pictures and labels on its face.
 */
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "platform/desktop/ads/full_screen_ad.h"
#include "platform/desktop/ads/poster.h"
#include "platform/desktop/sheet.h"

namespace zestova {
namespace {

constexpr float kRaysDiameter = 2600, kRaysSpeed = 9;
constexpr Vec2 kHeadlineAt{0, 262}, kPictureAt{-385, -10}, kPictureSize{440, 420}, kHaloSize{620, 620};
constexpr Vec2 kFirstDishAt{-10, 55}, kDishCardSize{230, 230}, kDishSize{196, 170};
constexpr float kDishStep = 240, kSecondsBetweenDishes = 0.45f;
constexpr Vec2 kLineAt{230, -140}, kLinePlateSize{710, 96}, kLineBox{650, 0};
constexpr Vec2 kTagAt{70, -48}, kTagSize{96, 50}, kCloseAt{-64, -64};
constexpr float kCornersShowIn = 0.1f;
constexpr Vec2 kBarAt{0, 62}, kBarSize{620, 38}, kGiftAt{330, 6}, kGiftSize{84, 84}, kBarLabelAt{0, 42};

// Its outline stays clear of the window's bottom edge.
constexpr Vec2 kBannerAt{0, 36}, kBannerSize{560, 56};
constexpr Vec2 kBannerDishAt{-228, 1}, kBannerDishSize{62, 44}, kBannerLineAt{12, 1}, kBannerLineBox{400, 0};
constexpr Vec2 kBannerTagAt{244, 1};

void AddScenery(Object& body, const Poster& poster) {
  AddRays(body, kPictureAt, kRaysDiameter, kRaysSpeed).Self().alpha = 0.35f;
  AddImage(body, "ui/glow", kPictureAt, kHaloSize).color.a = 0.7f;
  Object& picture = AddImage(body, poster.picture, kPictureAt, kPictureSize).Self();
  AddRibbon(body, poster.headline, kHeadlineAt, 760);
  AddImage(body, "ui/card-cream", kLineAt, kLinePlateSize);
  AddNote(body, poster.line, kLineAt + Vec2(0, 2), 32, kLineBox);

  Bob(picture, 12, 2);
}

void AddDishes(Object& body, const Poster& poster) {
  Animation& serve = AnimateWhenShown(body, "Serve", Clock::Real);
  float place = 0;
  for (const std::string& dish : poster.dishes) {
    // Cards stand in a row: dish 0 at x = -10, dish 1 at 230, dish 2 at 470.
    Object& card = AddImage(body, "ui/card-gold", kFirstDishAt + Vec2(kDishStep * place, 0), kDishCardSize).Self();
    AddImage(card, dish, {}, kDishSize);
    // Raises place for the next dish, so it has to come after the card's position is worked out.
    // Dish 0 arrives at 0.1 s, dish 1 at 0.55 s, dish 2 at 1 s.
    const float arrives = 0.1f + kSecondsBetweenDishes * place++;
    // The first two keys hold the card at scale 0 until its turn; it then grows for 0.4 s and
    // overshoots a little before it settles.
    serve.Track(card, Property::Scale, {{0, 0}, {arrives, 0}, {arrives + 0.4f, 1, Ease::OutBack}});
  }
}

Image& AddRewardBar(Object& body) {
  Image& fill = AddBar(body, "Progress", kBarAt, kBarSize, Hue::Gold);
  // AddBar returns the fill, so the gift and the label go on its parent: they then keep their
  // place by the bar, whatever the fill shows.
  Object& bar = fill.Self().Parent()->Anchor(anchor::kBottom);
  AddImage(bar, "ui/gift", kGiftAt, kGiftSize);
  AddLabel(bar, "Your reward is on its way", kBarLabelAt, 26);
  fill.SetFill(0);
  return fill;
}

/// The tag and the close button keep to the window's corners: they fade in and out with the poster but do not
/// spring with it, which would carry them past the edge.
Object& AddCorners(Popup& popup, float closeSeconds) {
  Object& corners = popup.Self().AddFillingChild("Corners");
  corners.position.z = -1;
  Animator& animator = popup.Self().Require<Animator>();
  animator.State("Open").Track(corners, Property::Alpha, {{0, 0}, {kCornersShowIn, 1}});
  // With a closing time of 0.2 s the corners stay whole for 0.15 s and fade in the last 0.05 s.
  animator.State("Close").Track(corners, Property::Alpha, {{closeSeconds * 0.75f, 1}, {closeSeconds, 0}});
  return corners;
}

} // namespace

FullScreenAd& BuildFullScreenAd(Run& run, const Poster& poster, bool rewarded) {
  // The sheet and the corners share this time, so the corners are gone just as the closing ends.
  constexpr float kCloseSeconds = 0.2f;
  Popup& popup = OpenSheet(run, rewarded ? "RewardedAd" : "InterstitialAd", {.closeSeconds = kCloseSeconds});
  Object& body = popup.Body();
  popup.Self().Require("Shade").Require<Image>().color = poster.color;
  AddScenery(body, poster);
  AddDishes(body, poster);
  Button& face = AddPictureButton(body, "Poster", "", kPictureAt, kPictureSize);

  Object& corners = AddCorners(popup, kCloseSeconds);
  Object& tag = AddImage(corners, "ui/pill", kTagAt, kTagSize).Self().Anchor(anchor::kTopLeft);
  AddLabel(tag, "Ad", {0, 2}, 24);
  Button& close = AddPictureButton(corners, "Close", "ui/close", kCloseAt);
  close.Self().Anchor(anchor::kTopRight).Hide();
  ClickOnBack(close);
  // The poster and the close button are both Handle<Button>, so swapping them here would still
  // compile. An interstitial gets a null progress handle, and no bar is built for it.
  return popup.Self().Add<FullScreenAd>(
      FullScreenAd::Parts{popup, face, close, rewarded ? &AddRewardBar(body) : nullptr});
}

Button& BuildBanner(Run& run, const Poster& poster, Color background) {
  Button& banner = AddPictureButton(run.RunLong(), "BannerAd", "ui/pill", kBannerAt, kBannerSize);
  banner.area = Rect::Around({}, kBannerSize);
  // Over the loading overlay, under the sheets.
  banner.Self().Anchor(anchor::kBottom).layer = layer::kSystem - 1;
  Object& face = banner.Face();
  // At 526 by 38 the tint is smaller than the pill, whose rim stays visible around it.
  Image& tint = AddImage(face, "ui/field", {0, 1}, kBannerSize - Vec2(34, 18));
  tint.color = background;
  AddImage(face, poster.thumbnail, kBannerDishAt, kBannerDishSize);
  AddLabel(face, poster.line, kBannerLineAt, 21, kBannerLineBox);
  AddLabel(face, "Ad", kBannerTagAt, 19).style.color = kGold;
  return banner;
}

} // namespace zestova
