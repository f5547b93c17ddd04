/*
 * Builds the top of the game screen: purse, goal, pause button, level clock and the two power-up
 * buttons. AddHeader puts the pause button outside the holder that is hidden in the championship,
 * so it stays visible there. The level timer is built last and receives handles to the pieces it
 * drives, including the purse's animator. The animation states defined here are played by name
 * from LevelTimer.
 */
#include "engine/draw/particles.h"
#include "sidegame/clocks/header.h"
#include "sidegame/play/level_band.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

// Down from the top edge.
constexpr float kFirstRow = -48, kSecondRow = -118;
constexpr Vec2 kPurseAt{-238, kFirstRow}, kGoalAt{0, kFirstRow}, kPauseAt{318, -54};
constexpr Vec2 kClockBarAt{-124, kSecondRow}, kClockBarSize{400, 44};
constexpr Vec2 kFreezeAt{160, -146}, kAddTimeAt{300, -146};

Animator& AddClock(Object& bar) {
  // Positions count from the middle of the bar, so this puts the clock 4 beyond its left end: -400
  // / 2 - 4 = -204.
  Object& holder = bar.AddChild("ClockHolder", {-kClockBarSize.x / 2 - 4, 2});
  Object& smoke = holder.AddChild("SmokeParticleMidle", {0, 24}).Hide();
  smoke.Add<Particles>(ParticleStyle{
      .sprites = {"ui/smoke-puff"}, .rate = 5, .speed = {40, 60}, .direction = {70, 110}, .startScale = 0.3f});
  Object& clock = AddImage(holder, "ui/clock", {}, Vec2(72)).Self();
  // Used as an animation track, so a state can switch the smoke: a value above 0 shows it.
  const auto smoking = [&smoke](float on) { smoke.Show(on > 0); };
  Animator& animator = holder.Add<Animator>();
  // Rocks gently over two seconds. Its smoke track holds 0, which clears the smoke when added time
  // brings the clock back from its last seconds.
  animator.State("ClockIdle")
      .Track(clock, Property::Rotation, {{0, -5}, {1, 5}, {2, -5}})
      .Track(smoking, {{0, 0}})
      .Loop();
  // Shakes five times a second, with smoke.
  animator.State("ClockLastTenSecondsAndEnd")
      .Track(clock, Property::Rotation, {{0, 0}, {0.05f, 14}, {0.15f, -14}, {0.2f, 0}})
      .Track(smoking, {{0, 0}, {0.2f, 1, Ease::Linear}})
      .Loop();
  return animator;
}

// Adds a power-up button, open from level `fromLevel` on. Once open, it also writes 1 under
// `unlockedKey`; a locked button writes nothing.
Button& AddClockPowerUp(Object& parent, const std::string& name, std::string_view icon, Vec2 at, int fromLevel,
                        std::string_view unlockedKey) {
  const bool unlocked = Globals(parent.Game()).currentLevel >= fromLevel;
  if (unlocked) parent.Game().Prefs().SetInt(unlockedKey, 1);
  Button& button = AddRoundButton(parent, name + "Image", icon, at, unlocked ? Hue::Purple : Hue::Grey);
  button.SetInteractable(unlocked);
  button.TakeDoubleClickAsOne();
  // Set after SetInteractable, so the face ends up opaque on a locked button too.
  button.Face().alpha = 1;
  Object& tag = AddImage(button.Self(), "ui/pill", {0, -48}, {126, 46}).Self();
  // Coin and lock share one spot, and exactly one of them is shown.
  AddImage(tag, "ui/coin", {-42, 1}, Vec2(42)).Self().Show(unlocked);
  Named(AddImage(tag, "ui/lock", {-42, 3}, Vec2(42)), "Locked" + name).Self().Show(!unlocked);
  // The price, 500, or the level that opens the power-up, such as "Lv7" for 7.
  AddLabel(tag, unlocked ? std::to_string(LevelTimer::kPowerUpPrice) : fmt::format("Lv{}", fromLevel), {16, 2}, 30,
           {78, 0});
  return button;
}

LevelTimer& AddLevelTimer(Object& header, Object& screen, Animator& coinHolder) {
  LevelTimer::Parts parts{.bar = AddTimeBar(header, "LevelTimer", "IceHolderMainTimer", kClockBarAt, kClockBarSize),
                          .coinHolder = coinHolder};
  // AddTimeBar returns only the fill and the ice, so the bar itself is reached as the fill's
  // parent.
  Object& bar = *parts.bar.fill->Self().Parent();
  parts.timerText = Named(AddLabel(bar, "", {0, 1}, 34), "TimerText");
  parts.ClockHolder = AddClock(bar);

  Object& added = bar.AddChild("AddTimeSecHolder", {140, 0});
  // Unseen until "AddTime" plays. The text rises by 70 within 0.8 seconds and fades out between
  // 0.7 and 1.
  added.alpha = 0;
  parts.addedText = AddLabel(added, "+10", {}, 56);
  parts.AddTimeSecHolder = added.Add<Animator>();
  parts.AddTimeSecHolder->State("AddTime")
      .Track(added, Property::OffsetY, {{0, -70}, {0.8f, 0, Ease::Out}})
      .Track(added, Property::Alpha, {{0.7f, 1}, {1, 0}});

  // Covers the screen, so it hangs on the screen and not on the header.
  Image& frost = Named(AddBackground(screen, "diner/frost"), "IceHolderBg");
  frost.fit = Image::Fit::Stretch;
  frost.Self().position.z = -4;
  parts.IceHolderBg = AnimateIce(frost.Self());

  Object& buttons = header.AddChild("PowerUps");
  // The header's holder is hidden in the championship, so the timer goes on the screen instead of
  // the bar. Both power-up handles stay unset in that mode, and code that uses them must not run
  // there.
  if (Globals(header.Game()).GameplayMode == Mode::Championship) return screen.Add<LevelTimer>(parts);
  parts.StopTimeImage =
      AddClockPowerUp(buttons, "StopTime", "diner/freeze", kFreezeAt, kFreezeLevel, "PowerUpFreezeTime");
  parts.AddTimeImage =
      AddClockPowerUp(buttons, "AddTime", "ui/booster-time", kAddTimeAt, kAddTimeLevel, "PowerUpAddTime");
  // The timer takes its parts by value, so every handle must be filled in before this line.
  LevelTimer& timer = bar.Add<LevelTimer>(parts);
  parts.StopTimeImage->clicked.Connect(timer, &LevelTimer::TimeFreeze);
  parts.AddTimeImage->clicked.Connect(timer, &LevelTimer::AddTime);
  return timer;
}

} // namespace

Header AddHeader(Object& parent) {
  Object& top = parent.AddChild("Header").Anchor(anchor::kTop);
  top.position.z = -5;
  // Hides all that hangs below the holder in the championship.
  Object& header = top.AddChild("HeaderHolder").Show(Globals(parent.Game()).GameplayMode != Mode::Championship);
  const PurseView purse = AddPurse(header, "CoinHolderlHolder", "CoinsText", kPurseAt, 200);

  Button& purseButton = AddPictureButton(header, "ButtonCoins", "", kPurseAt, {230, 70});
  const Counter goal = AddNumberPill(header, "GoalHolder", "diner/burger", kGoalAt, 210);
  Animator& goalAnimator = goal.root.Add<Animator>();
  goalAnimator.State("GoalReach")
      .Track(goal.root, Property::Scale, {{0, 1}, {0.15f, 1.3f}, {0.35f, 1}, {0.5f, 1.2f}, {0.7f, 1}});

  // Matched to the fields of Header by position, so a change to their order must be made here too.
  return {purse.text,   Named(goal.text, "MainGoalText"),
          goalAnimator, AddRoundButton(top, "ButtonPause", "ui/glyph-pause", kPauseAt),
          purseButton,  AddLevelTimer(header, parent, *purse.animator)};
}

} // namespace zestova::sidegame
