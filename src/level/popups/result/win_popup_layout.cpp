/*
 * Builds the win popup's object tree and leaves handles to the changeable parts in
 * WinPopup::Parts. BuildWinPopup makes the shared result frame first, adds the WinPopup component
 * to the root, then has each helper fill one area of the frame's body. Labels for amounts start
 * empty, while the stars, target slots and key glory start hidden, so the component has to fill
 * and show them for the level at hand. Staggered delays bring the parts in one after another.
 */
#include "engine/behaviour.h"
#include "engine/draw/particles.h"
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "level/popups/popup_pieces.h"
#include "level/popups/result/win_popup.h"

namespace zestova {

namespace {

constexpr ResultLook kLook{.title = "Level Complete!", .chef = "chef/cheer", .openSeconds = 1.5f};

struct StarPlace {
  Vec2 at;
  float side, tilt, delay;
};
// Left, middle and right, in the order of Parts::stars. The outer two mirror each other around a
// larger, upright middle one, and the delays rise by 0.25 so that the stars land in turn.
constexpr std::array<StarPlace, 3> kStars{
    {{{-150, 136}, 126, 14, 0.3f}, {{0, 152}, 158, 0, 0.55f}, {{150, 136}, 126, -14, 0.8f}}};

// Measured from their centres, the level well spans x -274 to -102 and the target well -86 to 274,
// which leaves a gap of 16.
constexpr Vec2 kLevelAt{-188, 32}, kLevelSize{172, 78}, kTargetsAt{94, 32}, kTargetsSize{360, 78};
constexpr Vec2 kCardSize{180, 146};
// The step is the card width of 180 plus a gap of 8.
constexpr float kCardRow = -86, kCardStep = 188;
constexpr Vec2 kRecipeAt{0, -188};

void MakeChefCheer(Object& chef) {
  Object& figure = chef.Require("Figure");
  AddImage(chef, "ui/glow", {0, 250}, Vec2(520));
  AddRays(chef, {0, 250}, 640).color = Color::Hex(0xffe9a0, 0.8f);
  // The glow and rays were added after the figure, so without this they would cover it.
  figure.BringToFront();

  // Two hops go with one sway in each loop. The first and last keys of both tracks are equal, so
  // the loop restarts without a jump.
  AnimateWhenShown(figure, "Cheer", Clock::Real)
      .Track(figure, Property::OffsetY,
             {{0, 0}, {0.25f, 11, Ease::Out}, {0.5f, 0, Ease::In}, {0.75f, 11, Ease::Out}, {1, 0, Ease::In}})
      .Track(figure, Property::Rotation, {{0, -1.5f}, {0.5f, 1.5f}, {1, -1.5f}})
      .Loop();
}

void PopInWithTwinkles(Object& object, float delay) {
  Particles& twinkles = AddTwinkleBurst(object);
  // The twinkles wait for the end of the pop, not just for its delay, so they burst from a star or
  // card that has fully arrived.
  PopIn(object, delay).OnEnd(twinkles, [&twinkles] { twinkles.Play(); });
}

void AddStars(Object& body, WinPopup::Parts& parts) {
  Object& row = body.AddChild("Stars");
  AddImage(row, "ui/glow", {0, 140}, {520, 230}).fit = Image::Fit::Stretch;
  for (int index = 0; index < 3; ++index) {
    const StarPlace& place = kStars[index];
    Object& socket = AddImage(row, "hud/big-star-socket", place.at, Vec2(place.side)).Self();
    socket.rotation = place.tilt;
    // The star is a child of its socket and so takes on the socket's tilt. Only the star is
    // hidden: an unearned one leaves its empty socket in view.
    Object& star = AddImage(socket, "hud/big-star", {}, Vec2(place.side)).Self().Hide();
    star.name = fmt::format("Star{}", index + 1);
    PopInWithTwinkles(star, place.delay);
    parts.stars[index] = star;
  }
}

void AddSummary(Object& body, WinPopup::Parts& parts) {
  Object& level = AddImage(body, "ui/well", kLevelAt, kLevelSize).Self();
  AddNote(level, "Level", {-30, 0}, 27);
  parts.levelNumber = AddLabel(level, "", {46, 0}, 42, {58, 0});

  Object& well = AddImage(body, "ui/well", kTargetsAt, kTargetsSize).Self();
  AddNote(well, "Target", {-116, 0}, 27);
  Object& targets = well.AddChild("Targets", {56, 0}, {236, 0});
  // Four slots at 59 fill the 236 given to the Targets object exactly, so a fifth would need a
  // wider area.
  targets.Add<CentredRow>(59.f);
  for (int index = 0; index < 4; ++index) {
    // The slot is hidden rather than its icon, so that icon and tick appear and vanish together.
    Object& slot = targets.AddChild(fmt::format("Target0{}", index + 1)).Hide();
    parts.targetIcons[index] = AddImage(slot, "", {}, Vec2(56));
    Object& tick = AddImage(slot, "ui/tick", {15, -18}, Vec2(32)).Self();
    tick.name = "Tick";
    PopIn(tick, 0.4f + 0.12f * float(index));
  }
}

/// The amount's parent is the card.
Text& AddPrize(Object& body, std::string name, std::string_view icon, int column) {
  Object& card = AddImage(body, "ui/card", {kCardStep * float(column - 1), kCardRow}, kCardSize).Self();
  card.name = std::move(name);
  AddImage(card, icon, {0, 24}, Vec2(72));
  // Columns 0, 1 and 2 pop in at 0.45, 0.65 and 0.85.
  PopIn(card, 0.45f + 0.2f * float(column));
  return AddLabel(card, "", {0, -34}, 36, {140, 0});
}

/// Covers the key's plain card with a shining one.
Object& AddKeyGlory(Text& amount) {
  Object& glory = amount.Self().Parent()->AddChild("KeyGlory").Hide();
  AddImage(glory, "ui/card-purple", {}, kCardSize);
  AddRays(glory, {0, 18}, 170).color = kGold;
  Breathe(AddImage(glory, "ui/key", {0, 26}, Vec2(92)).Self());
  // Later than the last card's 0.85, so that the plain key card is seen before the shining one
  // covers it.
  PopInWithTwinkles(glory, 1.1f);
  // The glory was added after the amount and would otherwise hide the number.
  amount.Self().BringToFront();
  return glory;
}

} // namespace

void BuildWinPopup(Object& root) {
  Popup& frame = AddResultFrame(root, kLook);
  Object& body = frame.Body();
  auto& popup = root.Add<WinPopup>();
  WinPopup::Parts& parts = popup.parts;

  MakeChefCheer(root.Require("Chef"));
  AddStars(body, parts);
  AddSummary(body, parts);
  parts.starText = AddPrize(body, "StarCount", "ui/star", 0);
  parts.CoinsCount = AddPrize(body, "CoinsCount", "ui/coin", 1);
  parts.MedalCount = AddPrize(body, "MedalCount", "ui/key", 2);
  // Needs MedalCount to be set already, because the glory is built in that label's parent card.
  parts.keyGlory = AddKeyGlory(*parts.MedalCount);

  parts.recipeTag = body.AddChild("RecipeTag", kRecipeAt);
  AddImage(*parts.recipeTag, "ui/book", {-246, 0}, Vec2(52));
  parts.recipeUnlockTxt = AddNote(*parts.recipeTag, "", {26, 0}, 25, {480, 0});

  Button& replay = AddButton(body, "ReplayBtn", "Replay", {-146, kResultButtonRow}, Hue::Blue, {220, 84});
  Button& next = AddButton(body, "NextBtn", "Next", {120, kResultButtonRow});
  // Takes the same look as the frame, so the buttons' reveal and the frame's opening share one
  // openSeconds.
  RevealAtEndOfOpening(replay.Self(), kLook);
  RevealAtEndOfOpening(next.Self(), kLook);
  replay.clicked.Connect(popup, &WinPopup::ReplayPressed);
  next.clicked.Connect(popup, &WinPopup::OnNextBtn);
  frame.closeButton->clicked.Connect(popup, &WinPopup::OnCrossBtn);
}

} // namespace zestova
