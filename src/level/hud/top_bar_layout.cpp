#include "level/hud/top_bar_layout.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "level/hud/level_interface.h"
#include "level/hud/top_bar.h"
#include "services/store/store_manager.h"

#include <algorithm>

namespace zestova {

namespace {

// The restaurant's sign hangs at the top right, left of the pause button. So the target stands close to the clock, and
// its rule icons end short of the sign even at 16:9, where the bar is the narrowest for its height. The third star
// overhangs the pill's end, and the rule icons stand in a row after it, with a little room around each.
constexpr float kRow = -40;
constexpr float kTargetLeft = -249, kTargetWidth = 410, kScoreWidth = 124;
constexpr Vec2 kCustomersAt{116, kRow}, kClockAt{302, kRow}, kTargetAt{kTargetLeft + kTargetWidth / 2, kRow};
constexpr Vec2 kPauseAt{-52, -48};
constexpr float kBarLeft = -76, kBarWidth = 208;
constexpr Vec2 kBarAt{kBarLeft + kBarWidth / 2 - kTargetAt.x, 3}, kBarSize{kBarWidth, 28};
constexpr float kStarSize = 54, kLastStarSize = 64;
constexpr float kConditionSize = 48, kConditionStep = kConditionSize + 6;
constexpr float kFirstCondition = kBarLeft + kBarWidth + kLastStarSize / 2 + 10 + kConditionSize / 2;
// Once the restaurant is closed no customer is still to come, so the board hangs over their count.
constexpr Vec2 kClosedBoardAt{112, 2};
constexpr float kClosedBoardScale = 0.7f;

/// The store's own counters stand where the bar's pills do, so the bar steps back while the store is open over the
/// level, and then comes back as it was.
class MakeWayForTheStore : public Component {
public:
  void OnAnimate() override {
    constexpr float kSeconds = 0.18f;
    const StoreManager* store = Instance<StoreManager>().Get();
    const bool open = store && store->Self().IsShown() && !store->parts.popup->IsClosing();
    if (open && !away_) {
      away_ = true;
      kept_ = Self().alpha;
    }
    if (!away_) return;
    const float step = Time().realDelta / kSeconds;
    Self().alpha = open ? std::max(Self().alpha - step, 0.f) : std::min(Self().alpha + step, kept_);
    if (!open && Self().alpha >= kept_) away_ = false;
  }

private:
  bool away_ = false;
  float kept_ = 1;
};

Counter AddPill(Object& bar, std::string name, std::string_view icon, Vec2 from, Vec2 at, float width) {
  const Counter pill = AddCounter(bar, std::move(name), icon, at, width);
  pill.root.Anchor(from);
  pill.text.style.size = 32;
  return pill;
}

void AddTarget(Object& bar, TopBar::Parts& parts) {
  const Counter target = AddPill(bar, "Target", "ui/coin", anchor::kTop, kTargetAt, kTargetWidth);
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
    parts.stars[star] = AddImage(track, "ui/star-empty", at, Vec2(star == 2 ? kLastStarSize : kStarSize));
    parts.stars[star]->Self().name = fmt::format("star{}", star + 1);
  }
}

Object& AddClosedBoard(Object& bar) {
  Object& board = AddImage(bar, "hud/closed-board", kClosedBoardAt).Self().Anchor(anchor::kTopLeft);
  board.scale = Vec2(kClosedBoardScale);
  board.name = "ClosedBoard";
  AddLabel(board, "Closed", {0, -58}, 25, {90, 0});
  return board.Hide();
}

} // namespace

TopBar& AddTopBar(Object& canvas, LevelInterface& ui) {
  Object& bar = canvas.AddFillingChild("TopBar");
  auto& topBar = bar.Add<TopBar>();
  bar.Add<MakeWayForTheStore>();

  topBar.parts.customerTxt = AddPill(bar, "Customers", "ui/customers", anchor::kTopLeft, kCustomersAt, 144).text;
  ui.timeText = AddPill(bar, "Clock", "ui/clock", anchor::kTopLeft, kClockAt, 160).text;
  AddTarget(bar, topBar.parts);
  for (int slot = 0; slot < 3; ++slot) {
    Image& icon = AddImage(bar, "", {kFirstCondition + kConditionStep * float(slot), kRow + 2}, Vec2(kConditionSize));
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
