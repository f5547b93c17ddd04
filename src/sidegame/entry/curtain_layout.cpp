/*
 * Builds the curtain: a picture of the diner on a cloth that slides up to uncover the screen and
 * down to cover it. Showing the root plays the lift, whose end calls TurnOfLoading on it; the drop
 * ends in LoadAdequateScene. AddCurtain also registers the curtain as the run's instance.
 */
#include "sidegame/entry/curtain.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "engine/motion/animator.h"
#include "sidegame/popups/anim_events.h"

namespace zestova::sidegame {
namespace {

constexpr float kTravelSeconds = 0.35f;

} // namespace

void AddCurtainPicture(Object& parent) {
  AddShade(parent, Color::Hex(0xb81f2a));
  Object& rays = AddImage(parent, "ui/rays", {0, 170}, Vec2(1900)).Self();
  rays.Require<Image>().color = Color::Hex(0xffb45c, 0.6f);
  AddImage(parent, "ui/glow", {0, 170}, Vec2(900));
  Bob(AddImage(parent, "diner/sign", {0, 90}).Self(), 12, 1.2f);
  for (int side = 1; side <= 4; ++side) {
    // Four pictures around the middle: x is -202.5, -67.5, 67.5 and 202.5.
    AddImage(parent, fmt::format("diner/side-{}", side), {135 * (float(side) - 2.5f), -150});
  }
}

Curtain& AddCurtain(Object& canvas, std::string name) {
  Object& root = canvas.AddFillingChild(std::move(name));
  root.layer = layer::kLoading;
  AddShade(root, kClear);
  Object& cloth = root.AddFillingChild("AnimationHolder");
  cloth.clipsChildren = true;
  AddCurtainPicture(cloth);

  Animator& animator = root.Add<Animator>(Clock::Real);
  Curtain& curtain = root.Add<Curtain>(animator);
  // A share of 1 puts the cloth one full height up and 0 covers the screen; the height is read
  // anew at each call, so it follows a change of size.
  const auto raise = [&cloth](float share) { cloth.flourish.offset.y = share * cloth.RectSize().y; };
  animator.State(Curtain::kLift).Track(raise, {{0, 0}, {kTravelSeconds, 1, Ease::In}}).OnEnd(curtain, [&root] {
    AnimEvents::TurnOfLoading(root);
  });
  animator.State(Curtain::kDrop).Track(raise, {{0, 1}, {kTravelSeconds, 0, Ease::Out}}).OnEnd(curtain, [&root] {
    AnimEvents::LoadAdequateScene(root.Game());
  });
  animator.PlayWhenShown(std::string(Curtain::kLift));
  canvas.Game().SetInstance(curtain);
  return curtain;
}

} // namespace zestova::sidegame
