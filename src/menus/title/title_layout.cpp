/*
 * Builds the title screen: the background, a stage with logo, chef and buttons, the social
 * invitation and three embedded popups. GameStartController is added to the canvas first, because
 * the helpers connect their buttons to it and store in its parts the handles it works with later.
 * One animator on the stage brings the menu in, and it is also handed to the privacy popup's
 * script.
 */
#include "data/screen_names.h"
#include "engine/draw/particles.h"
#include "engine/kit/ornaments.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "menus/title/game_start_controller.h"
#include "menus/widgets/menu_widgets.h"
#include "platform/platform.h"
#include "services/clock/game_time_manager.h"
#include "services/identity/links.h"
#include "services/privacy/privacy_policy_script.h"
#include "services/promotion/promotion_button.h"

namespace zestova {
namespace {

constexpr Vec2 kLogoAt{0, 182};
/// Clear of the ad banner.
constexpr Vec2 kPlayAt{0, -226}, kPlaySize{340, 120};
constexpr Vec2 kChefAt{190, -6};
constexpr float kEdge = 64, kButtonPitch = 112;

void AddPlayButton(Object& parent, GameStartController& menu) {
  Button& play = AddButton(parent, "PlayBtn", "Play", kPlayAt, Hue::Green, kPlaySize, "ui/dish");
  play.label->style.size = 64;
  play.clicked.Connect(menu, [&menu, &play] { menu.PlayGameButton(play.Self()); });
  // OnFrame turns this part, so the icon moves while the button and its label keep still.
  menu.parts.playBtnCenter = play.icon->Self();
}

void AddSideButtons(Object& parent, GameStartController& menu) {
  // Counts down from the top right corner: row 0 lies at (-64, -64) and row 3 at (-64, -400). The
  // places are fixed, so a hidden button leaves a gap and the others do not move up.
  const auto row = [](int index) { return Vec2(-kEdge, -kEdge - float(index) * kButtonPitch); };
  AddMenuButton(parent, "SettingsBtn", "ui/glyph-gear", "Settings", anchor::kTopRight, row(0), Hue::Blue)
      .clicked.Connect(menu, &GameStartController::OpenSettingPopup);
  AddMenuButton(parent, "DailyRewardBtn", "ui/gift", "Daily Gift", anchor::kTopRight, row(1), Hue::Purple)
      .clicked.Connect(menu, &GameStartController::DailyRewardBtnPressed);
  Button& noAds = AddMenuButton(parent, "RemoveAdsBtn", "ui/no-ads", "No Ads", anchor::kTopRight, row(2), Hue::Gold);
  // Without this a double click would ask for the purchase twice.
  noAds.TakeDoubleClickAsOne();
  noAds.clicked.Connect(menu, [&menu, &noAds] { menu.BuyNoAds(noAds.Self()); });
  // OnFrame hides the button through this handle once the ads are removed.
  menu.parts.RemoveAdsBtn = noAds.Self();

  Button& like = AddMenuButton(parent, "LikeBtn", "ui/like", "Like Us", anchor::kTopRight, row(3), Hue::Green);
  like.clicked.Connect(menu, &GameStartController::LikeBtnPressed);
  // Decided once, when the screen is built, so the button stays away where the link cannot be
  // opened.
  like.Self().Show(CanOpenLink(menu.Shared<Platform>().config.socialPageUrl));
  AddCrossPromotionButton(parent, {kEdge, -kEdge}).Anchor(anchor::kTopLeft);
}

void AddDeveloperButtons(Object& parent, GameStartController& menu) {
  // The buttons are placed from this point, so Unlock ends up at (-105, 126) from the corner and
  // Reset at (-105, 50).
  Object& corner = parent.AddChild("TestTools", {-105, 50}).Anchor(anchor::kBottomRight);
  AddButton(corner, "TestUnlockBtn", "Unlock", {0, 76}, Hue::Purple, kSmallButtonSize)
      .clicked.Connect(menu, &GameStartController::UnlockRestaurantsNow);
  AddButton(corner, "TestResetBtn", "Reset", {}, Hue::Red, kSmallButtonSize)
      .clicked.Connect(menu, &GameStartController::ResetGameData);
}

void AddSocialInvitation(Object& canvas, GameStartController& menu) {
  Popup& popup =
      AddPopupFrame(canvas.AddChild("FBStartPopup").Hide(),
                    {.title = "Join Us!", .size = {640, 400}, .closeState = "fbpopupClose", .closeSeconds = 0.567f});
  Object& well = AddImage(popup.Body(), "ui/well", {0, 16}, {540, 190}).Self();
  AddImage(well, "chef/face", {-180, 0});
  AddNote(well, "Follow our page for news from the kitchen.", {80, 0}, 28, {330, 150});
  AddButton(popup.Body(), "LikeBtn", "Like", {0, -160}, Hue::Blue, kMainButtonSize, "ui/like")
      .clicked.Connect(menu, &GameStartController::LikeBtnPressed);
  // The invitation closes through the controller, which also clears its flag in the save.
  popup.closeButton->clicked.Connect(menu, &GameStartController::CloseFBPopup);
  menu.parts.fbStartPopup = popup;
}

/// Returns the animator that brings logo, chef and buttons in.
Animator& AddMenu(Object& canvas, GameStartController& menu) {
  Object& stage = canvas.AddFillingChild("Menu");
  Object& logo = stage.AddChild("Logo", kLogoAt);
  Bob(AddImage(logo, "title/logo").Self(), 8, 3.2f);
  logo.AddChild("Sparkles")
      .Add<Particles>(
          ParticleStyle{.sprites = {"ui/sparkle"}, .rate = 3, .spin = {-60, 60}, .area = {640, 220}, .endScale = 0.3f});
  Object& chef = AddImage(stage, "chef/serve", kChefAt).Self().Anchor(anchor::kBottomLeft);
  chef.scale = Vec2(1.08f);
  Object& buttons = stage.AddFillingChild("Buttons");
  for (Object* part : {&logo, &buttons}) part->Add<FadeUnderPanels>();
  AddPlayButton(buttons, menu);
  AddSideButtons(buttons, menu);
  // Read while the screen is built, so a later change of the switch shows only after a rebuild.
  if (menu.Instance<GameTimeManager>()->testing) AddDeveloperButtons(buttons, menu);

  // Within 0.6 seconds the stage fades in, the logo grows from 0.3 to full size and the chef rises
  // by 480. The tracks overlap: the stage is opaque at 0.2, before the other two have arrived.
  Animator& animator = stage.Add<Animator>();
  animator.State("Hidden").Track(stage, Property::Alpha, {{0, 0}});
  animator.State("mmAnimation")
      .Track(stage, Property::Alpha, {{0, 0}, {0.2f, 1}})
      .Track(logo, Property::Scale, {{0, 0.3f}, {0.55f, 1, Ease::OutBack}})
      .Track(chef, Property::OffsetY, {{0.1f, -480}, {0.6f, 0, Ease::Out}});
  animator.PlayWhenShown("mmAnimation");
  return animator;
}

void BuildTitleScreen(Run& run) {
  Object& canvas = run.Canvas();
  GameStartController& menu = canvas.Add<GameStartController>();
  AddImage(canvas, "title/background");
  Animator& entrance = AddMenu(canvas, menu);
  AddSocialInvitation(canvas, menu);
  menu.parts.settings = run.Templates().Embed("SettingPopup", canvas, "SettingPopup");
  menu.parts.dailyRewardPopup = run.Templates().Embed("DailyRewardPopup", canvas, "DailyRewardPopup");
  menu.parts.privacyPopup = run.Templates().Embed("PrivacyPopup", canvas, "PrivacyPopup");
  // Needs the popup already embedded and the menu already built, since it joins the script of the
  // one to the animator of the other.
  menu.parts.privacyPopup->Require<PrivacyPolicyScript>().mmBgAnim = entrance;
}

} // namespace

void RegisterTitleScreen(Run& run) {
  run.Screens().Register(std::string(kMainMenuScreen), {BuildTitleScreen, {"title", "chef", "ui"}});
}

} // namespace zestova
