/*
 * Builds the restaurant map screen: RegisterMapScreen files BuildMapScreen under the map's screen
 * name, and that function lays out the town, the counters, the two columns of buttons and the
 * popups on the run's canvas. The Map and TutorialLevelScreen components come first, because the
 * later steps store handles to what they create in the `parts` of those two. Clicks are connected
 * to Map's handlers, and some of these follow handles, such as `settings`, that only AddPopups
 * fills at the end, so the whole build has to run before a tap is handled.
 */
#include "data/audio/audio_controller.h"
#include "data/screen_names.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "engine/widgets/scroll_view.h"
#include "menus/hints/tutorial_level_screen.h"
#include "menus/keys/medals_info_pop.h"
#include "menus/levels/new_level_popup.h"
#include "menus/levels/select_level_popup.h"
#include "menus/map/challenge_countdown.h"
#include "menus/map/medal_counter.h"
#include "menus/map/res_scene_controler.h"
#include "menus/map/town_layout.h"
#include "menus/upgrades/kitchen_upgrade.h"
#include "menus/upgrades/kitchen_upgrade_items.h"
#include "menus/widgets/menu_widgets.h"
#include "services/clock/game_time_manager.h"
#include "services/identity/links.h"
#include "services/offers/count_down_timer.h"
#include "services/offers/special_offer_script.h"
#include "services/store/store_widgets.h"

namespace zestova {
namespace {

using Map = ResSceneControler;

constexpr float kEdge = 66, kTopRow = -46, kFirstRow = -140, kRowPitch = 112, kBottomRow = 72, kShadeWidth = 210;

Vec2 LeftRow(int row) {
  // Offsets run from a top corner with y pointing up, so a higher row number stands lower: row 0
  // is at (66, -140) and row 3 at (66, -476).
  return {kEdge, kFirstRow - float(row) * kRowPitch};
}

Vec2 RightRow(int row) {
  // Mirrors the left row to the other edge and drops it by 20, so row 0 gives (-66, -160).
  return LeftRow(row) * Vec2(-1, 1) - Vec2(0, 20);
}

/// The town's locks stand in two bands, the same in every shape of window. On the right, where the restaurants still
/// to come stand on the first view, a button stands only clear of them: in the top row, above the upper band or
/// between the two; the corner below is left to the names of the lower row.
constexpr Vec2 kRightMiddle{-kEdge, -40};
Vec2 RightOfTopRow(int place) {
  constexpr float kPitch = 104;
  // Places count leftwards from the corner: 0 is at x -66, 1 at -170 and 2 at -274.
  return {-kEdge - float(place) * kPitch, -54};
}

/// Calms the town down behind the two columns of buttons.
void AddEdgeShades(Object& buttons) {
  for (const float side : {-1.f, 1.f}) {
    // Each shade is set in from its edge by half its width, 105 units. The x scale is 1 on the
    // left and -1 on the right, so one picture serves both sides as its own mirror image.
    Image& shade = AddImage(buttons, "menus/edge-shade", {-side * kShadeWidth / 2, 0}, {kShadeWidth, 1200});
    shade.fit = Image::Fit::Stretch;
    shade.Self().Anchor({side, 0}).scale.x = -side;
    shade.Self().position.z = 1;
  }
}

void AddCounters(Object& bar, TutorialLevelScreen::Parts& hinted) {
  hinted.lifeBarObj = AddLivesCounter(bar, {140, kTopRow}, true, 210).root;
  AddCoinCounter(bar, {380, kTopRow}, true, 200);
  AddGemCounter(bar, {602, kTopRow}, true, 176);
  Button& keys = AddPictureButton(bar, "KeyBar", "", {812, kTopRow}, {176, 54});
  // The component sits on the key button itself and writes to the text on that button's face, so
  // the object that shows the keys also takes the tap.
  MedalCounter& counter = keys.Self().Add<MedalCounter>(AddCounter(keys.Face(), "Keys", "ui/key", {}, 176).text);
  keys.clicked.Connect(counter, &MedalCounter::OnClickMadelBar);
  hinted.medalBarObj = keys.Self();
}

void AddLeftButtons(Object& buttons, Map& map, TutorialLevelScreen& hints) {
  Object& canvas = map.Self();
  Button& awards =
      AddMenuButton(buttons, "AchievementsBtn", "ui/trophy", "Awards", anchor::kTopLeft, LeftRow(0), Hue::Blue);
  awards.clicked.Connect(map, &Map::ShowAchievementsWindow);
  Text& badge = AddBadge(awards.Face(), {30, 30});
  badge.Set("!");
  // The badge is built hidden and its handle left with the map, which can then show it without
  // searching for it.
  map.parts.AchievementIndication = badge.Self().Hide();
  hints.parts.achivementBtnObj = awards.Self();

  SpecialOfferScript& offers = AddSpecialOffers(canvas);
  // Asked at the moment of the call, not copied now, so the answer follows the tutorial as it
  // starts and ends. It holds `hints` by reference, which must therefore stay alive as long as the
  // offers can ask.
  offers.isTutorialActive = [&hints] { return hints.IsBusy(); };
  AddMenuButton(buttons, "OffersBtn", "store/offer-2", "Offers", anchor::kTopLeft, LeftRow(1), Hue::Red)
      .clicked.Connect(offers, &SpecialOfferScript::OpenSpecilOfferStore);

  Button& challenges =
      AddMenuButton(buttons, "ChalLevelBtn", "ui/calendar", "00", anchor::kTopLeft, LeftRow(2), Hue::Gold);
  challenges.clicked.Connect(map, &Map::OpenChallengePopup);
  // The countdown is attached to the canvas and is handed the button, hidden from the start,
  // together with its label, whose "00" is just the caption until it is replaced.
  canvas.Add<ChallengeCountdown>(challenges.Self().Hide(), *challenges.label);
  hints.parts.challengeBtn = challenges.Self();

  CountDownTimer& timedOffer = AddTimedOffer(canvas, buttons, LeftRow(3));
  timedOffer.ended.Connect(map, &Map::HideEOButon);
  map.parts.offerCountdown = timedOffer;
  // Anchored to the top left because LeftRow(3) is measured from that corner like the rows above
  // it. This is the handle that HideEOButon follows, so it has to be set before the offer ends or
  // the map's first frame runs.
  map.parts.EObtn = timedOffer.parts.button->Self().Anchor(anchor::kTopLeft);

  AddMenuButton(buttons, "StoreBtn", "ui/shop", "Store", anchor::kBottomLeft, {kEdge, kBottomRow}, Hue::Green)
      .clicked.Connect(map, &Map::StoreBtnClicked);
  // Beside the store, as far along as their two captions need.
  Button& rate = AddMenuButton(buttons, "RateBtn", "ui/star", "Rate Us", anchor::kBottomLeft, {kEdge + 124, kBottomRow},
                               Hue::Blue);
  rate.clicked.Connect(map, &Map::RateBtnClick);
  // The button is built either way and is merely hidden when there is no store page to open.
  rate.Self().Show(HasStorePage(map.Game()));
}

void AddRightButtons(Object& buttons, Map& map) {
  // Returns the button's object so that a caller can keep a handle to it, as for the recipes, or
  // change its anchor, as for the upgrades.
  const auto add = [&](const char* name, const char* icon, const char* caption, Vec2 at, Hue hue,
                       void (Map::*handler)()) -> Object& {
    Button& button = AddMenuButton(buttons, name, icon, caption, anchor::kTopRight, at, hue);
    button.clicked.Connect(map, handler);
    return button.Self();
  };
  add("SettingsBtn", "ui/glyph-gear", "", RightOfTopRow(0), Hue::Blue, &Map::OpenSettingPopup);
  add("HomeBtn", "ui/glyph-home", "", RightOfTopRow(1), Hue::Red, &Map::BackToMainMenu);
  map.parts.recipeBtn = add("RecipeBtn", "ui/book", "Recipes", RightRow(0), Hue::Gold, &Map::OpenRecipePopup);
  // The helper anchors to the top right corner; this moves the anchor to the middle of the right
  // edge, from which kRightMiddle is measured.
  add("KitchenUpgradesBtn", "ui/upgrade", "Upgrades", kRightMiddle, Hue::Purple, &Map::KitchenUpgradesClicked)
      .Anchor(anchor::kRight);
}

void AddSideGame(Object& buttons, Map& map) {
  map.parts.miniGamePanel = map.Game().Templates().Embed("MiniGamePanel", map.Self(), "MiniGamePanel");
  // A little further along than the next place, for its caption is wider than Home beside it.
  const Vec2 at = RightOfTopRow(2) - Vec2(12, 0);
  AddMenuButton(buttons, "MiniGameBtn", "map/burger-diner", "Mini Game", anchor::kTopRight, at, Hue::Blue)
      .clicked.Connect(map, &Map::OpenMiniGamePanel);
}

void AddDeveloperButtons(Object& buttons, Map& map) {
  Object& row = buttons.AddChild("TestTools", {220, -120}).Anchor(anchor::kTopLeft);
  AddButton(row, "TestCoinsBtn", "+1000", {}, Hue::Grey, kSmallButtonSize, "ui/coin")
      .clicked.Connect(map, &Map::AddTestCoins);
  AddButton(row, "TestGemsBtn", "+20", {176, 0}, Hue::Grey, kSmallButtonSize, "ui/gem")
      .clicked.Connect(map, &Map::AddTestGems);
}

void AddPopups(Object& canvas, Map& map, TutorialLevelScreen& hints) {
  const auto embed = [&](const char* name) -> Object& { return map.Game().Templates().Embed(name, canvas, name); };
  map.parts.settings = embed("SettingPopup");
  map.parts.achievPopup = embed("AchievementPopup");
  map.parts.returnerRewardPopup = embed("ReturnerRewardPopup");
  map.parts.madelInfoPopup = AddKeysPopup(canvas).Self();

  Object& upgrades = embed("KitchenUpgrades");
  // The upgrade screen reaches the hints through this callback alone, so it needs no handle to
  // them here.
  upgrades.Require<KitchenUpgrade>().showLifeHint = [&hints] { hints.ShowThisTutorial(hint::kLosingALife); };
  map.parts.upgradeKitchenPopup = upgrades;
  hints.parts.KitchenUpgradeScreen = upgrades.Require<KitchenUpgradeItems>();

  SelectLevelPopup& levelStart = embed("LevelDescpPopup").Require<SelectLevelPopup>();
  // The level popup keeps a handle to the upgrades, so they have to be embedded before it.
  levelStart.parts.KitchenUpgradePopup = upgrades;
  hints.parts.mLevelPopup = levelStart;
  // The list is built around the level popup, so it comes last. The hints keep the list itself,
  // while the map keeps its object, which is what OpenLevelPopup shows.
  hints.parts.levelList = AddLevelList(canvas, levelStart.Self());
  map.parts.newLevelPopp = hints.parts.levelList->Self();
}

void BuildMapScreen(Run& run) {
  Object& canvas = run.Canvas();
  Map& map = canvas.Add<Map>();
  TutorialLevelScreen& hints = AddMapHints(canvas);
  hints.parts.worldScrollRect = AddTown(canvas, map);
  hints.parts.worldScrollRect->Self().position.z = 2;

  hints.parts.counters = canvas.AddChild("TopBar").Anchor(anchor::kTopLeft);
  AddCounters(*hints.parts.counters, hints.parts);
  Object& buttons = canvas.AddFillingChild("Buttons");
  hints.parts.buttons = buttons;
  // Each group counts as needed while a hint points into it. The two groups are asked separately,
  // so a hint on a counter does not mark the buttons as needed. The callbacks follow the handles
  // in `hints.parts`, which is why those are set first.
  buttons.Add<FadeUnderPanels>().isNeeded = [&hints] { return hints.PointsInto(*hints.parts.buttons); };
  hints.parts.counters->Add<FadeUnderPanels>().isNeeded = [&hints] { return hints.PointsInto(*hints.parts.counters); };
  AddEdgeShades(buttons);
  AddLeftButtons(buttons, map, hints);
  AddRightButtons(buttons, map);
  AddSideGame(buttons, map);
  // The switch is read once, while the screen is built; changing it later has no effect until the
  // map is built again.
  if (run.Instance<GameTimeManager>()->testing) AddDeveloperButtons(buttons, map);
  AddPopups(canvas, map, hints);
}

} // namespace

void RegisterMapScreen(Run& run) {
  run.Screens().Register(std::string(kMapScreen), {BuildMapScreen, {"map", "chef", "menus", "ui"}});
}

} // namespace zestova
