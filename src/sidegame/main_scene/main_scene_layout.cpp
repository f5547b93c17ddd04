/*
 * Assembles the menu screen: scenery, header, main buttons, then the popups. BuildMenuScreen
 * creates the menu manager and MainScene first, because the builders after it connect their
 * buttons to that scene. Some builders also hand handles back to it, such as the coin labels and
 * the button for removing ads. Most popups close through MainScene::CloseCurrent, which keeps the
 * current popup in step with the screen.
 */
#include "data/screen_names.h"
#include "engine/kit/ornaments.h"
#include "platform/platform.h"
#include "services/identity/links.h"
#include "sidegame/counter/counter.h"
#include "sidegame/entry/curtain.h"
#include "sidegame/main_scene/choosers.h"
#include "sidegame/main_scene/daily_rewards.h"
#include "sidegame/main_scene/main_scene.h"
#include "sidegame/main_scene/rate.h"
#include "sidegame/main_scene/sound_settings.h"
#include "sidegame/popups/anim_events.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

constexpr Vec2 kSignAt{0, 250}, kPlayAt{0, -290};
constexpr float kButtonsY = -480;

// The popup must have a close button. It is returned so that a builder can be wrapped in this call
// and still be chained.
Popup& ClosedByManager(Popup& popup, MainScene& scene) {
  popup.closeButton->clicked.Connect(scene, &MainScene::CloseCurrent);
  return popup;
}

void AddShop(Run& run, MainScene& scene) {
  Object& body = ClosedByManager(AddMenu(run, "ShopHolder", "Test shop", 860, true), scene).Body();
  scene.shopCoinsText = AddPurse(body, "CoinsHolder", "ShopCoinsText", {0, 300}, 260).text;
  const auto addCard = [&](int index, std::string name, std::string_view picture, std::string_view label) -> Button& {
    // Cards fill a grid of two by two: index 0 is at the upper left, and index 3 at (146, -210),
    // the lower right. The button sits 86 below the card's centre.
    const Vec2 at{index % 2 ? 146 : -146, index < 2 ? 100 : -210};
    AddImage(AddImage(body, "ui/card", at, {280, 290}).Self(), picture, {0, 42}, {180, 156});
    return AddButton(body, std::move(name), label, at + Vec2(0, -86), Hue::Green, {230, 78});
  };
  addCard(0, "ButtonCoins", "store/coins-3", "+1000").clicked.Connect(scene, [&scene] { scene.AddCoinsTest(1000); });
  addCard(1, "ButtonVideo", "store/coins-0", "+100").clicked.Connect(scene, &MainScene::TestVideoReward);
  // Kept in the scene because TestRemoveAds switches this button off.
  scene.removeAdsButton = addCard(2, "ButtonRemoveAds", "store/ad-free", "No ads");
  scene.removeAdsButton->clicked.Connect(scene, &MainScene::TestRemoveAds);
  addCard(3, "ButtonTimer", "ui/clock", "Short wait").clicked.Connect(scene, &MainScene::testTimer);
}

void AddNotices(Run& run, MainScene& scene) {
  Popup& message = AddPictureMenu(run, "PopUpMessage", "Burger Diner", "ui/trophy", "");
  AddMainButton(message, "ButtonOk", "OK").clicked.Connect(scene, &MainScene::CloseCurrent);
  Popup& offer = AddPictureMenu(run, "PopUpDoubleCoins", "Double coins!", "store/coins-4",
                                "Take Tip Master into a level, and every tip pays twice.");
  AddMainButton(offer, "ButtonOk", "OK").clicked.Connect(scene, &MainScene::CloseCurrent);
}

void AddLeaveDialog(Run& run, MainScene& scene) {
  Object& body = AddPictureMenu(run, std::string(kDialogPopup), "Burger Diner", "map/burger-diner", "").Body();
  // Measured from the body's centre: a body 600 high gives 18 - 300 = -282, which puts the
  // buttons' centres 18 above the lower edge.
  const float y = 18 - body.size.y / 2;
  AddButton(body, "ButtonNo", "Stay", {-146, y}, Hue::Blue).clicked.Connect(scene, &MainScene::CloseCurrent);
  AddButton(body, "ButtonYes", "Leave", {146, y}).clicked.Connect(scene, [&run] {
    // Loads the map without closing the dialog first, as the whole screen is being left.
    run.Instance<MenuManager>()->LoadSceneAsync(kMapScreen);
  });
}

void AddOfferWall(Run& run, MainScene& scene, Object& screen) {
  // The tap handler below keeps this reference, not a copy, so the string in the shared Platform
  // must stay in place while the button exists.
  const std::string& address = run.Shared<Platform>().config.moreGamesUrl;
  // Without an address that can be opened, neither the popup nor the button leading to it is made.
  if (!CanOpenLink(address)) return;
  Popup& wall = AddPictureMenu(run, "PopUpCrossPromotionOfferWall", "More games", "ui/gift",
                               "Hungry for more? See what else we have cooked up.", true);
  AddMainButton(ClosedByManager(wall, scene), "ButtonOpen", "Show me").clicked.Connect(scene, [&run, &address] {
    OpenLink(run, address);
  });
  AddCaptionedButton(screen, "ButtonMoreGames", "ui/gift", "More", {290, kPlayAt.y}, Hue::Purple)
      .clicked.Connect(scene, [&scene] { scene.Open(kOfferWall); });
}

void AddScenery(Object& screen) {
  AddDinerWall(screen);
  AddImage(screen, "diner/counter");
  Bob(AddImage(screen, "diner/sign", kSignAt).Self(), 10, 2.4f);
  Object& tray = AddImage(screen, "diner/tray", {0, -44}).Self();
  // The food hangs on the tray, so its offsets count from the tray and moving the tray carries it
  // along.
  AddImage(tray, "diner/side-1", {-190, 36});
  AddImage(tray, "diner/side-3", {190, 40});
  AddImage(AddImage(tray, "diner/plate").Self(), "diner/burger", {0, 72});
}

} // namespace

void BuildMenuScreen(Run& run) {
  // Comes first because the builders below read stars and locks from the globals while they create
  // their objects.
  Globals(run).ReadLevels();
  Object& screen = run.Canvas().AddFillingChild("MainMenu");
  AddScenery(screen);
  MenuManager& menus = AddMenuManager(run);
  MainScene& scene = screen.Add<MainScene>();
  // Choosers, Rate and DailyRewards find the scene through this registration when their buttons
  // are used.
  run.SetInstance(scene);
  // The back key thus follows the same path as the close buttons.
  menus.escaped.Connect(scene, &MainScene::CloseCurrent);

  Object& header = screen.AddChild("HeaderHolder", {0, -52}).Anchor(anchor::kTop);
  scene.coinsText = AddPurse(header, "CoinsHolder", "CoinsText", {-226, 0}, 220).text;
  // The stars are written once here, whereas the coin label is kept in the scene for later
  // refreshes.
  Named(AddNumberPill(header, "StarsHolder", "ui/star", {254, 0}, 190).text, "StarsText")
      .Set(Globals(run).currentStars);
  const auto opens = [&scene](Button& button, MenuPopup popup) {
    // `popup` is copied, since the handler runs long after this helper has returned.
    button.clicked.Connect(scene, [&scene, popup] { scene.Open(popup); });
  };
  AddButton(screen, "ButtonPlay", "Play", kPlayAt, Hue::Green, {400, 140}).clicked.Connect(scene, [&run] {
    AnimEvents::StartWorldChooser(run);
  });
  AddCaptionedButton(screen, "ButtonMap", "ui/glyph-map", "Map", {0, kButtonsY}, Hue::Red)
      .clicked.Connect(scene, &MainScene::AskToLeave);
  opens(AddCaptionedButton(screen, "ButtonShop", "ui/shop", "Shop", {-170, kButtonsY}, Hue::Gold), kShop);
  opens(AddCaptionedButton(screen, "ButtonSettings", "ui/glyph-gear", "Settings", {170, kButtonsY}, Hue::Blue),
        kSettings);

  AddChoosers(run, scene);
  // Sets shopCoinsText, which RefreshCoins writes to whenever a popup opens or closes.
  AddShop(run, scene);
  AddNotices(run, scene);
  AddLeaveDialog(run, scene);
  AddOfferWall(run, scene, screen);
  ClosedByManager(AddSettingsPopup(run), scene);
  // This popup and the next are not wrapped in ClosedByManager; their own components close them,
  // Rate through CloseCurrent and DailyRewards directly through the menu manager.
  AddRatePopup(run);
  AddDailyRewards(run);
  AddCurtain(run.Canvas(), "LoadingMenu");
}

} // namespace zestova::sidegame
