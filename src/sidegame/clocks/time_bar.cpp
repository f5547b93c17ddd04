/*
 * Colours and moves the bars shared by the level's clock and the customer's patience, and adds the
 * ice that covers them in a freeze. The fill picture holds the current amount itself, so relative
 * changes read it back from there.
 */
#include "sidegame/clocks/time_bar.h"

#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {
namespace {

constexpr Color MyGreen = Color::Hex(0x05f874), kYellow = Color::Hex(0xffeb04), kRed = Color::Hex(0xff0000);

} // namespace

void TimeBar::SetFill(float amount) const {
  fill->SetFill(amount);
  // Red below 0.33, yellow below 0.66, green from there on: 0.5 is yellow.
  fill->color = amount < 0.33f ? kRed : amount < 0.66f ? kYellow : MyGreen;
}

void TimeBar::ChangeFill(float by) const {
  SetFill(fill->FillAmount() + by);
}

Animator& AnimateIce(Object& ice) {
  ice.alpha = 0;
  Animator& animator = ice.Add<Animator>();
  animator.State("IceArriving").Track(ice, Property::Alpha, {{0, 0}, {0.3f, 1}});
  animator.State("IceDeparting").Track(ice, Property::Alpha, {{0, 1}, {0.4f, 0}});
  return animator;
}

TimeBar AddTimeBar(Object& parent, std::string name, std::string iceName, Vec2 at, Vec2 size) {
  Image& fill = AddBar(parent, std::move(name), at, size);
  fill.SetSprite("diner/bar");
  // Larger than the bar by 18 across and 42 down, so the ice reaches past its edges.
  Image& ice = Named(AddImage(*fill.Self().Parent(), "diner/ice", {}, size + Vec2(18, 42)), std::move(iceName));
  TimeBar bar{fill, AnimateIce(ice.Self())};
  // Starts full, which also sets the green colour.
  bar.SetFill(1);
  return bar;
}

} // namespace zestova::sidegame
