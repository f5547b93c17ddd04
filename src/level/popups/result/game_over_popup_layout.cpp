/*
 * Builds the loss popup on the shared result frame: sighing chef, breaking heart, summary, three
 * help cards and the bottom buttons. It fills `GameOverPopup::Parts` on the way, and the popup's
 * handlers later write numbers and labels through those handles. Each free reward gets a card and
 * a hidden panel of its own, where the card opens the panel and the panel's button asks for the
 * video.
 */
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "level/popups/popup_pieces.h"
#include "level/popups/result/game_over_popup.h"
#include "services/identity/links.h"
#include "services/look/notice.h"
#include "services/store/store_widgets.h"

namespace zestova {

namespace {

constexpr ResultLook kLook{.title = "Level Failed", .chef = "chef/sad", .openSeconds = 0.9f};

constexpr Vec2 kHeartAt{-172, 136}, kSummaryAt{104, 104}, kSummarySize{344, 78};
constexpr Vec2 kCardSize{180, 206}, kRateAt{-300, 260};
// Columns 0, 1 and 2 stand at x = -188, 0 and 188. Cards 180 wide leave a gap of 8.
constexpr float kCardRow = -96, kCardStep = 188;

// The amount and the text are only shown. Nothing here grants the reward, so they have to be kept
// in step with what is paid out.
struct FreeReward {
  const char* popupName;
  const char* title;
  const char* picture;
  const char* amount;
  const char* text;
};
constexpr FreeReward kFreeCoins{"FreeCoinsPopup", "Free Coins", "store/coins-2", "+50",
                                "Watch a short video and get 50 coins for your kitchen."};
constexpr FreeReward kFreeGems{"FreeGemsPopup", "Free Gems", "store/gems-1", "+2",
                               "Watch a short video and get 2 shiny gems."};

// A loop of three seconds: the figure stretches to 1.015, sinks back by 1.9 s while it tilts, and
// straightens by 3 s. Both tracks end on their starting values, so the loop has no jump.
void MakeChefSigh(Object& chef) {
  Object& figure = chef.Require("Figure");
  AnimateWhenShown(figure, "Sigh", Clock::Real)
      .Track(figure, Property::ScaleY, {{0, 0.985f}, {1.3f, 1.015f}, {1.9f, 0.985f}, {3, 0.985f}})
      .Track(figure, Property::Rotation, {{0, 0}, {1.9f, -1.5f}, {3, 0}})
      .Loop();
}

/// A heart that trembles and breaks.
void AddBreakingHeart(Object& body) {
  // One moment shared by four tracks: the whole heart gives way to the broken one, the shaking
  // stops and the swelling peaks. `Ease::Hold` makes the pictures swap at once and not fade into
  // each other. Moving this time below 0.59 would put the shake's keys out of order.
  constexpr float kBreaksAt = 0.7f;
  // Rotation and scale act on this parent, so both pictures move as one and the swap does not show
  // as a shift.
  Object& heart = body.AddChild("Heart", kHeartAt);
  Object& whole = AddImage(heart, "ui/heart", {}, Vec2(130)).Self();
  Object& broken = AddImage(heart, "store/broken-heart", {}, Vec2(170)).Self();
  AnimateWhenShown(heart, "Break", Clock::Real)
      .Track(whole, Property::Alpha, {{0, 1}, {kBreaksAt, 0, Ease::Hold}})
      .Track(broken, Property::Alpha, {{0, 0}, {kBreaksAt, 1, Ease::Hold}})
      .Track(heart, Property::Rotation, {{0.35f, 0}, {0.43f, 9}, {0.51f, -9}, {0.59f, 9}, {kBreaksAt, 0}})
      .Track(heart, Property::Scale, {{0.35f, 1}, {kBreaksAt, 1.2f}, {1.2f, 1, Ease::OutBounce}});
}

// The two number labels start empty, and `GameOverPopup::OnEnabled` fills them at each showing.
void AddSummary(Object& body, GameOverPopup::Parts& parts) {
  AddNote(body, "Don't give up, Chef!", kSummaryAt + Vec2(0, 76), 32, {kSummarySize.x, 0});
  Object& well = AddImage(body, "ui/well", kSummaryAt, kSummarySize).Self();
  AddNote(well, "Level", {-116, 0}, 30);
  // From the left, so that a number of three digits keeps clear of the word.
  parts.levelNumber = AddLabel(well, "", {-16, 0}, 40, {96, 0});
  parts.levelNumber->style.align = Align::Left;
  AddImage(well, "ui/coin", {74, 0}, Vec2(56));
  parts.CoinsCount = AddLabel(well, "", {128, 0}, 40, {50, 0});
}

Button& AddCard(Object& body, std::string name, std::string_view card, std::string_view picture,
                std::string_view caption, int column) {
  Button& button = AddPictureButton(body, std::move(name), card, {kCardStep * float(column - 1), kCardRow}, kCardSize);
  AddImage(button.Face(), "ui/glow", {0, 26}, Vec2(160));
  // The size follows from the picture's path: "store/coins-2" gets 164 by 142, "ui/upgrade" gets
  // 108 by 108.
  AddImage(button.Face(), picture, {0, 26}, picture.starts_with("store/") ? Vec2(164, 142) : Vec2(108));
  AddLabel(button.Face(), caption, {0, -58}, 25, {kCardSize.x - 30, 0});
  // The cards come in from left to right, after 0.3, 0.42 and 0.54 seconds.
  PopIn(button.Self(), 0.3f + 0.12f * float(column));
  return button;
}

// `open` belongs to the card and `watch` to the button in the panel. Both are methods of the same
// popup, so swapping them would still compile.
Popup& AddFreeReward(Object& body, const FreeReward& reward, int column, GameOverPopup& popup,
                     void (GameOverPopup::*open)(), void (GameOverPopup::*watch)()) {
  // Column 0 is named as the coins button and every other column as the gems button, so a third
  // kind of reward would need a name of its own.
  Button& card = AddCard(body, column == 0 ? "coinsBtn" : "gemsBtn", "ui/card", reward.picture, reward.title, column);
  AddImage(card.Face(), "ui/video", {58, 74}, Vec2(48));
  card.clicked.Connect(popup, open);

  Popup& panel =
      AddPopupFrame(popup.Self().AddChild(reward.popupName).Hide(), {.title = reward.title, .size = {680, 420}});
  AddShowpiece(panel.Body(), "ui/card-purple", reward.picture, {-172, -2}, {230, 240});
  Object& well = AddImage(panel.Body(), "ui/well", {120, 0}, {324, 224}).Self();
  AddLabel(well, reward.amount, {0, 58}, 60).style.color = kGold;
  AddNote(well, reward.text, {0, -42}, 25, {284, 110});
  AddButton(panel.Body(), "WatchBtn", "Watch", {0, -190}, Hue::Green, kMainButtonSize, "ui/video")
      .clicked.Connect(popup, watch);
  HideOnClose(panel);
  return panel;
}

} // namespace

void BuildGameOverPopup(Object& root) {
  // Comes first, because it creates the "Chef" object that is required further down.
  Popup& frame = AddResultFrame(root, kLook);
  Object& body = frame.Body();
  // Both components must exist before the buttons are connected to them.
  auto& popup = root.Add<GameOverPopup>();
  auto& control = root.Add<GameOverButtonControl>();
  GameOverPopup::Parts& parts = popup.parts;

  MakeChefSigh(root.Require("Chef"));
  // Below the level's top bar, which stays in sight around the popup, and right of the boosters down its left edge.
  AddLivesCounter(root, {240, -104}, false).root.Anchor(anchor::kTopLeft);
  AddBreakingHeart(body);
  AddSummary(body, parts);
  AddHeading(body, "Need help?", {0, 32}, 540);
  parts.FreeCoinsPopup =
      AddFreeReward(body, kFreeCoins, 0, popup, &GameOverPopup::OpenCoinsPopup, &GameOverPopup::FreeCoinsBtnPressed);
  // Whether this card can be pressed is decided in `OnEnabled`, from the player's progress.
  parts.KitchenUpgradeBtn = AddCard(body, "KitchenUpgradeBtn", "ui/card-gold", "ui/upgrade", "Upgrade", 1);
  parts.FreeGemsPopup =
      AddFreeReward(body, kFreeGems, 2, popup, &GameOverPopup::OpenGemsPopup, &GameOverPopup::FreeGemsBtnPressed);
  parts.KitchenUpgradeBtn->clicked.Connect(popup, &GameOverPopup::OnUpgradeBtn);

  Button& replay = AddButton(body, "ReplayBtn", "Replay", {120, kResultButtonRow});
  // `OnReplayBtn` ignores presses until the opening has ended, so the button is kept out of sight
  // for nearly as long.
  RevealAtEndOfOpening(replay.Self(), kLook);
  // Kept so that `OnStarted` can change the caption to "Return" at the third loss.
  parts.replayTxt = replay.label;
  replay.clicked.Connect(popup, &GameOverPopup::OnReplayBtn);
  AddButton(body, "ContinueBtn", "Map", {-146, kResultButtonRow}, Hue::Blue, {220, 84}, "ui/glyph-map")
      .clicked.Connect(popup, &GameOverPopup::OnContinueBtn);
  frame.closeButton->clicked.Connect(popup, &GameOverPopup::OnContinueBtn);
  // Without a store page to open, the rating button is not built at all.
  if (HasStorePage(root.Game())) {
    AddRoundButton(body, "RateBtn", "ui/star", kRateAt, Hue::Purple)
        .clicked.Connect(control, &GameOverButtonControl::RateBtn);
  }
}

} // namespace zestova
