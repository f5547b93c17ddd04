/*
 * Builds a tip as a button with its pictures, label and animations, and starts it dropping onto
 * its spot. The names of the states must match those that TipsCollect plays.
 */
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/motion/animator.h"
#include "sidegame/tips/tips_collect.h"

namespace zestova::sidegame {
namespace {

constexpr float kWaitSeconds = 5;

} // namespace

TipsCollect& AddTip(Object& spot, int amount, bool doubled) {
  Button& button = AddPictureButton(spot, "Tip", "", {}, {112, 92});
  // The animations move this inner object, while the tip component sits on the button itself, so
  // cleaning up removes both.
  Object& money = button.Face().AddChild("AnimationHolder");
  AddImage(money, "ui/glow", {}, Vec2(150));
  AddImage(money, "diner/tip");
  AddImage(money, "diner/tip-jar", {-30, 28}, Vec2(44)).Self().Show(doubled);
  Object& label = AddLabel(money, fmt::format("+{}", amount), {0, 48}, 38).Self();
  label.alpha = 0;

  Animator& animator = money.Add<Animator>();
  TipsCollect& tip = button.Self().Add<TipsCollect>(animator, amount, doubled);
  button.clicked.Connect(tip, &TipsCollect::Collect);
  const auto clean = [&tip] { tip.CleanTipsAnimEvent(); };
  // The drop takes 0.4 seconds, but the state lasts 5, which is the time the tip waits before it
  // starts to leave.
  animator.State("TipsArriving")
      .Track(money, Property::OffsetY, {{0, 70}, {0.4f, 0, Ease::OutBounce}})
      .Lasting(kWaitSeconds)
      .OnEnd(tip, [&tip] { tip.StartTipsDeparting(); });
  animator.State("TipsDeparting")
      .Track(money, Property::Alpha, {{0, 1}, {0.2f, 0.3f}, {0.4f, 1}, {0.6f, 0.3f}, {0.8f, 1}, {1.2f, 0}})
      .OnEnd(tip, clean);
  // Both versions rise by 130 and fade over the last two fifths: from 0.54 to 0.9 seconds for a
  // doubled tip, and from 0.36 to 0.6 for a plain one.
  for (const auto& [state, seconds] : {std::pair{"TipsCollected", 0.9f}, {"TipsCollectedShort", 0.6f}}) {
    animator.State(state)
        .Track(label, Property::Alpha, {{0, 1}})
        .Track(money, Property::OffsetY, {{0, 0}, {seconds, 130, Ease::Out}})
        .Track(money, Property::Alpha, {{seconds * 0.6f, 1}, {seconds, 0}})
        .OnEnd(tip, clean);
  }
  animator.Play("TipsArriving");
  return tip;
}

} // namespace zestova::sidegame
