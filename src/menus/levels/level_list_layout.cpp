/*
 * Builds the map's level list: the building and the key count on the left, a scroll view for the
 * levels on the right. AddLevelList makes the hidden popup, connects its buttons and passes its
 * pieces to NewLevelPopup and MedalAnimator, leaving the scroll view empty. AddLevelButton then
 * adds one card at a time to such a view and leaves its final look to LevelButtonConfig.
 */
#include "engine/kit/controls.h"
#include "engine/kit/popup.h"
#include "engine/widgets/scroll_view.h"
#include "menus/levels/level_button_config.h"
#include "menus/levels/medal_animator.h"
#include "menus/levels/new_level_popup.h"
#include "menus/widgets/menu_widgets.h"

namespace zestova {
namespace {

constexpr Vec2 kPanelSize{1020, 620};
constexpr float kSideX = -322;
constexpr Vec2 kWellAt{152, -16}, kWellSize{628, 490};
constexpr Vec2 kPitch{146, 142}, kCardSize{128, 128};
/// Below the last row, so that scrolling by rows shows that one whole too.
constexpr float kTopPadding = 14, kBottomPadding = 56;

void AddStars(Object& card, LevelButtonConfig::Parts& parts) {
  Object& holder = card.AddChild("Stars", {0, -30});
  for (int star = 0; star < 3; ++star) {
    // The full star lies on the empty one, so hiding it uncovers the empty star. The three stand
    // at x = -33, 0 and 33, the middle one 3 higher.
    Object& empty = AddImage(holder, "ui/star-empty", {float(star - 1) * 33, star == 1 ? 3.f : 0.f}, Vec2(34)).Self();
    parts.stars[star] = AddImage(empty, "ui/star", {}, Vec2(36)).Self();
  }
  parts.StarsHolder = holder;
}

} // namespace

// Add the levels in ascending order: each call sets the content's length from its own row, so the
// last call must be the one for the lowest row.
LevelButtonConfig& AddLevelButton(ScrollView& view, int localLevel) {
  const int row = localLevel / kLevelsPerSlab;
  // The card's centre in steps of the pitch, from the top middle of the content. With four levels
  // to a row, for example, localLevel 5 is in row 1 and column 1, so the cell is (-0.5, -1.5) and
  // the card lands at x = -73 - 8 = -81, y = -213 - 14 = -227.
  const Vec2 cell{float(localLevel % kLevelsPerSlab) - float(kLevelsPerSlab - 1) / 2, -float(row) - 0.5f};
  // Room for all rows so far: with row 2 the length is 14 + 3 * 142 + 56 = 496.
  view.SetContentLength(kTopPadding + float(row + 1) * kPitch.y + kBottomPadding);

  Button& button = AddPictureButton(view.Content(), "Level" + std::to_string(localLevel + 1), "",
                                    cell * kPitch - Vec2(8, kTopPadding), kCardSize);
  // Anchored to the top, the edge from which the negative y above is measured.
  LevelButtonConfig& config = button.Self().Anchor(anchor::kTop).Add<LevelButtonConfig>();
  LevelButtonConfig::Parts& parts = config.parts;
  parts.levelBtn = button;
  // Larger than the card by 34 each way, 162 against 128, so a rim of 17 shows around it once
  // Highlight turns it on.
  parts.selectedBgImage = AddImage(button.Face(), "ui/highlight", {}, kCardSize + 34.f).Self().Hide();
  parts.IconBg = AddImage(button.Face(), "ui/card", {}, kCardSize);
  Object& card = parts.IconBg->Self();
  parts.lock = AddImage(card, "ui/lock", {0, 3}, Vec2(58)).Self();
  parts.levelNumber = AddLabel(card, "", {0, 18}, 50);
  AddStars(card, parts);
  parts.medalIcon = AddImage(card, "ui/round-purple", {50, 48}, Vec2(50)).Self();
  AddImage(*parts.medalIcon, "ui/key", {0, 1}, Vec2(34));
  parts.tickIcon = AddImage(card, "ui/tick", {48, 48}, Vec2(40)).Self();
  return config;
}

NewLevelPopup& AddLevelList(Object& canvas, Object& levelDescpPopup) {
  Object& root = canvas.AddChild("LevelList").Hide();
  Popup& popup = AddPopupFrame(
      root, {.title = "Levels", .size = kPanelSize, .closeState = "LevelPopupClose", .closeSeconds = 0.85f});
  Object& body = popup.Body();
  NewLevelPopup& list = root.Add<NewLevelPopup>();
  NewLevelPopup::Parts& parts = list.parts;
  parts.popup = popup;
  parts.levelDescpPopup = levelDescpPopup;
  popup.closeButton->clicked.Connect(list, &NewLevelPopup::CloseThisPopup);

  parts.building = AddBuildingCard(body, {kSideX, 88}, {296, 290});
  Object& keys = AddImage(body, "ui/well", {kSideX, -164}, {286, 194}).Self();
  keys.name = "Keys";
  Object& keyIcon = AddImage(keys, "ui/key", {-84, 54}, Vec2(64)).Self();
  parts.findBtnTxt = AddLabel(keys, "", {36, 56}, 44, {160, 0});
  parts.keysBar = AddBar(keys, "KeysBar", {0, 4}, {240, 28}, Hue::Gold);
  AddButton(keys, "FindBtn", "Find", {0, -54}, Hue::Blue, {200, 72}, "ui/glyph-find")
      .clicked.Connect(list, &NewLevelPopup::FindBtnPressed);

  AddImage(body, "ui/well", kWellAt, kWellSize);
  parts.scrollerView = AddScrollView(body, "Levels", kWellAt - Vec2(0, 2), kWellSize - Vec2(8, 14));
  // A child of the body and not of the scroll view's content, so it does not move when the levels
  // scroll.
  Object& flyingKey = AddImage(body, "ui/key", {}, Vec2(64)).Self().Hide();
  flyingKey.name = "FlyingKey";
  flyingKey.position.z = -2;
  parts.keyFlight = root.Add<MedalAnimator>(flyingKey, keyIcon, parts.scrollerView->Self());
  return list;
}

} // namespace zestova
