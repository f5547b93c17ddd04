/*
 * Builds the level-start popup as a tree of objects and wires its buttons to SelectLevelPopup.
 * BuildLevelStartPopup makes the frame first, because the helpers hang their pieces on its body;
 * handles to the pieces are kept in Parts. Pictures and texts that depend on the level start out
 * empty and are filled by SelectLevelPopup and MedalDishes. ArrangeTargetSlots runs later, after
 * the targets are filled, since the slots' positions depend on how many are shown and how wide
 * their amounts are.
 */
#include "engine/kit/ornaments.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "level/boosters/boosters_control.h"
#include "level/popups/popup_pieces.h"
#include "menus/levels/medal_dishes.h"
#include "menus/levels/select_level_popup.h"
#include "menus/widgets/menu_widgets.h"

namespace zestova {
namespace {

using Parts = SelectLevelPopup::Parts;

constexpr Vec2 kPanelSize{820, 620};
/// Keeps the Play button clear of the ad banner, which is up after a won level.
constexpr float kLift = 18, kScale = 0.95f;
constexpr float kHeadingY = 220, kWellY = 157, kWellHeight = 86;
// Each box is centred on its x, so the targets span -365 to 35 and the figures 47 to 365, with a
// gap of 12 between them.
constexpr float kTargetsX = -165, kTargetsWidth = 400, kFiguresX = 206, kFiguresWidth = 318;
constexpr float kIconSide = 62, kAmountWidth = 96, kSlotGap = 10;
constexpr Vec2 kDishesAt{0, 16}, kDishCard{226, 172};
// Centre to centre; with cards 226 wide, 18 stays free between neighbours.
constexpr float kDishPitch = 244;
/// What a hint lights up: a well together with the heading above it.
constexpr float kHeadingTop = kHeadingY + 18, kWellBottom = kWellY - kWellHeight / 2;
constexpr float kSecondHeadingY = -94, kBoostersX = -150, kBoostersY = -166, kFootY = -288;

// An object without a picture that spans a heading and its well: from 238 down to 114, so its
// centre is at 176 and its height is 124.
Object& AddHeadedArea(Object& body, std::string name, float x, float width) {
  return body.AddChild(std::move(name), {x, (kHeadingTop + kWellBottom) / 2}, {width, kHeadingTop - kWellBottom});
}

void AddTargets(Object& body, Parts& parts) {
  AddHeading(body, "Target", {kTargetsX, kHeadingY}, kTargetsWidth - 30);
  Object& well = AddImage(body, "ui/well", {kTargetsX, kWellY}, {kTargetsWidth, kWellHeight}).Self();
  well.name = "Targets";
  for (int number = 1; SelectLevelPopup::TargetSlot & slot : parts.targets) {
    slot.picture = AddImage(well, "", {}, Vec2(kIconSide));
    slot.picture->Self().name = "Target0" + std::to_string(number++);
    // A child of the picture, so it moves and shrinks with it. The box centre at 83 puts its left
    // edge at 35, 4 past the icon's edge, and the left alignment keeps the number there however
    // short it is.
    slot.amount = AddLabel(slot.picture->Self(), "", {(kIconSide + kAmountWidth) / 2 + 4, 0}, 40, {kAmountWidth, 0});
    slot.amount->style.align = Align::Left;
  }
  parts.unreadableNote = AddNote(well, "This level could not be loaded.", {}, 24, {kTargetsWidth - 30, 0}).Self();
  parts.targetArea = AddHeadedArea(body, "TargetArea", kTargetsX, kTargetsWidth);
}

void AddFigures(Object& body, Parts& parts) {
  parts.modeTxt = AddLabel(body, "", {kFiguresX, kHeadingY}, 28, {kFiguresWidth, 0});
  parts.modeTxt->style.color = kGold;
  parts.modeTxt->Self().name = "Mode";
  Object& well = AddImage(body, "ui/well", {kFiguresX, kWellY}, {kFiguresWidth, kWellHeight}).Self();
  const auto addFigure = [&](const char* name, const char* icon, const char* unit, float x) -> Text& {
    Object& figure = well.AddChild(name, {x, 0}, {150, kWellHeight - 10});
    AddImage(figure, icon, {-42, 0}, Vec2(kIconSide));
    // Must stay a direct child of the figure: ShowFigures hides icon, number and unit together
    // through this text's parent.
    Text& value = AddLabel(figure, "", {34, 11}, 36, {76, 0});
    AddNote(figure, unit, {34, -22}, 22, {88, 0});
    return value;
  };
  parts.timeTxt = addFigure("Time", "ui/clock", "seconds", -78);
  parts.customersTxt = addFigure("Customers", "ui/customers", "guests", 82);
  parts.timerArea = AddHeadedArea(body, "TimerArea", kFiguresX, kFiguresWidth);
}

MedalDishes& AddDishes(Object& body) {
  Object& row = body.AddChild("Dishes", kDishesAt, {2 * kDishPitch + kDishCard.x, kDishCard.y});
  MedalDishes& dishes = row.Add<MedalDishes>();
  MedalDishes::Parts& parts = dishes.parts;
  for (int dish = 0; dish < 3; ++dish) {
    parts.cards[dish] = AddImage(row, "ui/card", {float(dish - 1) * kDishPitch, 0}, kDishCard);
    Object& card = parts.cards[dish]->Self();
    card.name = "Dish0" + std::to_string(dish + 1);
    AddImage(card, "ui/glow", {0, 20}, Vec2(150));
    parts.dishes[dish] = AddImage(card, "", {0, 20}, {190, 112});
    // Dish 0 gets one star and dish 2 three, at -44, 0 and 44; subtracting half of dish centres
    // the row.
    for (int star = 0; star <= dish; ++star) {
      AddImage(card, "ui/star", {(float(star) - float(dish) / 2) * 44, -50}, Vec2(44));
    }
  }
  constexpr Vec2 kKeyAt{98, 58};
  // Rays and key start on the row, not on a card. MedalDishes::PlaceKey hangs them on the card
  // that earns the key.
  parts.rays = AddRays(row, kKeyAt, 160).Self();
  parts.rays->Require<Image>().color = kGold;
  parts.medalIcon = AddImage(row, "ui/round-blue", kKeyAt, Vec2(78)).Self();
  parts.medalIcon->name = "MedalIcon";
  AddImage(*parts.medalIcon, "ui/key", {0, 2}, Vec2(54));
  parts.rays->position.z = parts.medalIcon->position.z = -0.5f;
  return dishes;
}

void AddUpgradeButton(Object& body, SelectLevelPopup& popup) {
  constexpr Vec2 kAt{kFiguresX + 20, kBoostersY};
  AddHeading(body, "Kitchen", {kAt.x, kSecondHeadingY}, 250);
  popup.parts.UpgradeBtn = AddButton(body, "UpgradeBtn", "Upgrade", kAt, Hue::Blue, {240, 82}, "ui/upgrade");
  popup.parts.UpgradeBtn->clicked.Connect(popup, &SelectLevelPopup::OnUpgradeBtn);

  Object& nudge = AddImage(body, "ui/plate-red", kAt + Vec2(14, -56), {226, 44}).Self();
  nudge.name = "TimeToUpgrade";
  AddLabel(nudge, "Time to upgrade!", {0, 3}, 23, {198, 0});
  Bob(nudge, 5, 1.4f);
  popup.parts.TimeToUpgrade = nudge;
}

void BuildLevelStartPopup(Object& root) {
  Popup& frame = AddPopupFrame(
      root, {.title = "Level", .size = kPanelSize, .closeState = "LevelScelectPopupClose", .closeSeconds = 1.167f});
  root.Place({0, kLift}).scale = Vec2(kScale);
  Object& body = frame.Body();
  SelectLevelPopup& popup = root.Add<SelectLevelPopup>();
  Parts& parts = popup.parts;
  parts.popup = frame;
  frame.opened.Connect(popup, &SelectLevelPopup::FinishAnimating);
  frame.closeButton->clicked.Connect(popup, &SelectLevelPopup::OnCloseBtn);

  AddTargets(body, parts);
  AddFigures(body, parts);
  parts.dishes = AddDishes(body);
  AddHeading(body, "Boosters", {kBoostersX, kSecondHeadingY}, 400);
  parts.boosters = AddBoosterPanel(body, {kBoostersX, kBoostersY});
  AddUpgradeButton(body, popup);
  parts.startBtn = AddButton(body, "StartBtn", "Play", {0, kFootY}, Hue::Green, {280, 98});
  parts.startBtn->label->style.size = 52;
  parts.startBtn->clicked.Connect(popup, &SelectLevelPopup::ConfirmStartButtonPressed);
}

} // namespace

// Works in two passes, because centring needs the full width. The first lays the shown slots out
// from 0, the second shifts them by half the width and shrinks them if they do not fit. Take two
// slots, the first with an amount 50 wide: their centres are 31 and 163 and the width is 204, or
// 194 without the last gap, so they end at -66 and 66.
void ArrangeTargetSlots(const Parts& parts) {
  float width = 0;
  for (const SelectLevelPopup::TargetSlot& slot : parts.targets) {
    if (!slot.picture->Self().IsShownItself()) continue;
    slot.picture->Self().position.x = width + kIconSide / 2;
    width += kIconSide + kSlotGap + (slot.amount->Self().IsShownItself() ? slot.amount->Extent().x + kSlotGap : 0);
  }
  // Four slots of 130 make 520, and 390 / 520 squeezes them to 0.75. A row that fits keeps scale
  // 1, and the floor of 1 under the width avoids a division by zero when no slot is shown.
  const float squeeze = std::min(1.f, (kTargetsWidth - kSlotGap) / std::max(width, 1.f));
  for (const SelectLevelPopup::TargetSlot& slot : parts.targets) {
    Object& picture = slot.picture->Self();
    picture.position.x = (picture.position.x - (width - kSlotGap) / 2) * squeeze;
    picture.scale = Vec2(squeeze);
  }
}

void RegisterLevelStartPopup(Run& run) {
  run.Templates().Register("LevelDescpPopup", BuildLevelStartPopup);
}

} // namespace zestova
