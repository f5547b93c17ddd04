/*
 * Builds the hidden pieces of a level's ending, puts LevelEnd on the controller's own object and
 * starts it from the finished signal. Shield, black screen and confetti are handed over as handles
 * and stay hidden until the ending shows them.
 */
#include "engine/draw/particles.h"
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "engine/scene/run.h"
#include "level/controller/main_game_controller.h"
#include "level/end/level_end.h"
#include "level/hud/top_bar.h"

namespace zestova {

namespace {

Particles& AddConfetti(Object& canvas) {
  Object& sky = canvas.AddChild("AnimSnow", {0, 20}).Anchor(anchor::kTop).Hide();
  sky.layer = layer::kPopup;
  return sky.Add<Particles>(ParticleStyle{
      .sprites = ConfettiSprites(),
      .colors = {Color::Hex(0xff5a4a), kGold, Color::Hex(0x7fdc3a), Color::Hex(0x4cc4ff), Color::Hex(0xc580ff), kWhite},
      .burst = 70,
      .rate = 38,
      .life = {2.4f, 3.4f},
      .speed = {90, 380},
      .direction = {245, 295},
      .spin = {-320, 320},
      .area = {1700, 20},
      .gravity = {0, -60},
      .clock = Clock::Real});
}

Object& AddCover(Object& canvas, std::string name, Color color) {
  Object& cover = AddShade(canvas, color).Self().Hide();
  cover.name = std::move(name);
  // One layer under the confetti, which has the popups' layer.
  cover.layer = layer::kPopup - 1;
  return cover;
}

} // namespace

LevelEnd& AddLevelEnd(Object& canvas, MainGameController& controller, TopBar& topBar) {
  Object& shield = AddCover(canvas, "EndShield", kClear);
  Object& blackScreen = AddCover(canvas, "blackScreen", kShadeColor.WithAlpha(0.35f));
  // Gives LevelEnd's fade to 1 a start at nothing; the shade colour's own 0.35 still limits how
  // dark it gets.
  blackScreen.alpha = 0;
  auto& end =
      controller.Self().Add<LevelEnd>(LevelEnd::Parts{controller, topBar, shield, blackScreen, AddConfetti(canvas)});
  controller.finished.Connect(end, &LevelEnd::Begin);
  return end;
}

} // namespace zestova
