/*
 * Builds the popup that offers more lives and the short cheer that follows a refill. The popup's
 * buttons lead to methods of the NoLifePopup on its root, whereas the cheer needs no component of
 * its own: an animation plays once and destroys it.
 */
#include "services/lives/no_life_popup.h"

#include "engine/kit/ornaments.h"
#include "engine/motion/animator.h"
#include "services/lives/life_labels.h"
#include "services/look/notice.h"
#include "services/store/buy_button_effects.h"
#include "services/store/goods_cards.h"
#include "services/store/store_widgets.h"

namespace zestova {

namespace {
constexpr Vec2 kGemCounterAt{-110, -46};
constexpr Vec2 kPanelSize{800, 600};
constexpr Vec2 kHeartsAt{0, 172};
// With cards 340 wide, these centres leave a gap of 16 between them.
constexpr Vec2 kLeftCardAt{-178, -52}, kRightCardAt{178, -52};
constexpr Vec2 kCardSize{340, 320};
// The panel's bottom edge is at -300, so this button, 80 high, straddles it from -236 to -316.
constexpr Vec2 kShopButtonAt{0, -276};
constexpr float kCheerSeconds = 1.3f;
} // namespace

void BuildNoLifePopup(Object& root) {
  Popup& popup = AddPopupFrame(
      root, {.title = "More Lives", .size = kPanelSize, .closeState = "nolifePopupClose", .closeSeconds = 0.767f});
  Object& body = popup.Body();
  // Added before the buttons, whose clicks are connected to it.
  auto& noLife = root.Add<NoLifePopup>(popup);
  AddHeartRow(body, kHeartsAt);

  const GoodsCard video = AddLargeCard(body, "Video", "ui/card", "ui/heart", "+1 Life", kLeftCardAt, kCardSize);
  video.picture.Self().size *= 0.6f;
  video.AddBuyButton("WatchAdBtn", "Free", Hue::Blue, "ui/video").clicked.Connect(noLife, &NoLifePopup::OnWatchAds);

  const GoodsCard refill =
      AddLargeCard(body, "Refill", "ui/card-gold", "store/hearts", "Refill All", kRightCardAt, kCardSize);
  // The label is made from the same constant that OnBuyWithGems charges, so the two cannot drift
  // apart.
  Button& buy =
      refill.AddBuyButton("BuyWithGemsBtn", std::to_string(NoLifePopup::kRefillPriceInGems), Hue::Green, "ui/gem");
  buy.Self().Add<BuyButtonAnimate>();
  buy.clicked.Connect(noLife, &NoLifePopup::OnBuyWithGems);

  // Placed on the root and not in the panel's body, so it is anchored to the corner of the root.
  AddGemCounter(root, kGemCounterAt, false).root.Anchor(anchor::kTopRight);
  AddButton(body, "LifeShopBtn", "Life Shop", kShopButtonAt, Hue::Purple, {270, 80}, "ui/shop")
      .clicked.Connect(noLife, &NoLifePopup::OpenLifeShop);
  popup.closeButton->clicked.Connect(noLife, &NoLifePopup::PlayBtnSound);
  popup.closeButton->clicked.Connect(noLife, &NoLifePopup::CloseLifePopup);
}

void BuildLivesRefilled(Object& root) {
  root.layer = layer::kHint;
  AddRays(root, {0, 30}, 620, kGoodsRaysSpeed).Self().alpha = 0.9f;
  AddImage(root, "store/hearts", {0, 50}, kGoodsSize * 1.5f);
  AddRibbon(root, "Lives Refilled!", {0, -110}, 520);
  Animator& animator = root.Add<Animator>(Clock::Real);
  // The cheer grows to full size in 0.3 seconds, holds until 1.05 and has faded out at 1.3, when
  // the root destroys itself.
  animator.State("Cheer")
      .Track(root, Property::Scale, {{0, 0.2f}, {0.3f, 1, Ease::OutBack}})
      .Track(root, Property::Alpha, {{0, 1}, {kCheerSeconds - 0.25f, 1}, {kCheerSeconds, 0}})
      .OnEnd(root, [&root] { root.Destroy(); });
  animator.PlayWhenShown("Cheer");
}

} // namespace zestova
