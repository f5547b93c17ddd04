#include "level/hud/top_bar_layout.h"

#include "engine/kit/kit.h"
#include "engine/behaviour.h"
#include "level/hud/level_interface.h"
#include "level/hud/top_bar.h"


namespace zestova {

namespace {

constexpr float kRow = -40;
constexpr Vec2 kCustomersAt{116, kRow}, kClockAt{302, kRow}, kTargetAt{32, kRow}, kPauseAt{-52, -48};
constexpr Vec2 kClosedBoardAt{-152, 2};
constexpr float kTargetWidth = 496, kScoreWidth = 124;
constexpr Vec2 kBarAt{74, 2}, kBarSize{312, 30};
constexpr float kFirstCondition = 330, kConditionStep = 52;

void AddTarget(Object& bar, TopBar::Parts& parts) {
  const Counter target = AddCounter(bar, "Target", "ui/coin", kTargetAt, kTargetWidth);
  target.root.Anchor(anchor::kTop);
  target.text.Self().Place({-kTargetWidth / 2 + 44 + kScoreWidth / 2, 2}).size.x = kScoreWidth;
  parts.m_TargetIcon = target.icon;
  parts.targetTxt = target.text;

  // The progress bar is the star bar's first third: it leads up to the first star, and turns to gold there.
  Image& starFill = AddBar(target.root, "StarBar", kBarAt, kBarSize, Hue::Gold);
  Object& track = *starFill.Self().Parent();
  const Vec2 whole = starFill.Self().size;
  parts.FillingBar = AddImage(track, "ui/bar-green", {-whole.x / 3, 0}, {whole.x / 3, whole.y});
  parts.starFillBar = starFill;
  starFill.Self().BringToFront();

  for (int star = 0; star < 3; ++star) {
    const Vec2 at{whole.x * (float(star + 1) / 3 - 0.5f), 2};
    parts.stars[star] = AddImage(track, "ui/star-empty", at, Vec2(star == 2 ? 64 : 54));
    parts.stars[star]->Self().name = fmt::format("star{}", star + 1);
  }
}

Object& AddClosedBoard(Object& bar) {
  Object& board = AddImage(bar, "hud/closed-board", kClosedBoardAt).Self().Anchor(anchor::kTopRight);
  board.name = "ClosedBoard";
  AddLabel(board, "Closed", {0, -58}, 25, {90, 0});
  return board.Hide();
}

} // namespace

TopBar& AddTopBar(Object& canvas, LevelInterface& ui) {
  Object& bar = canvas.AddFillingChild("TopBar");
  auto& topBar = bar.Add<TopBar>();

  const Counter customers = AddCounter(bar, "Customers", "ui/customers", kCustomersAt, 144);
  customers.root.Anchor(anchor::kTopLeft);
  topBar.parts.customerTxt = customers.text;

  const Counter clock = AddCounter(bar, "Clock", "ui/clock", kClockAt, 160);
  clock.root.Anchor(anchor::kTopLeft);
  ui.timeText = clock.text;

  AddTarget(bar, topBar.parts);
  for (int slot = 0; slot < 3; ++slot) {
    Image& icon = AddImage(bar, "", {kFirstCondition + kConditionStep * float(slot), kRow + 2}, Vec2(54));
    icon.Self().Anchor(anchor::kTop).Hide().name = fmt::format("t{}_icon", slot + 1);
    topBar.parts.conditionIcons[slot] = icon;
  }
  ui.restaurantClosedBoard = AddClosedBoard(bar);

  Button& pause = AddRoundButton(bar, "PauseBtn", "ui/glyph-pause", kPauseAt);
  pause.clicked.Connect(topBar, &TopBar::PauseBtnPressed);
  ui.pauseBtn = pause.Self().Anchor(anchor::kTopRight);
  return topBar;
}

} // namespace zestova
