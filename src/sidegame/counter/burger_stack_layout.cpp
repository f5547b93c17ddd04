/*
 * Builds a burger as kTallestBurger empty pictures, each with its own animator, and puts the
 * BurgerStack component on their parent.
 */
#include "sidegame/counter/burger_stack.h"

#include "sidegame/play/play_state.h"
#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {
namespace {

constexpr float kSecondsBetweenLayers = 0.025f;

} // namespace

Image& AddDroppingSlot(Object& parent, Vec2 at, float delay) {
  Image& image = AddImage(parent, "", at);
  Object& slot = image.Self();
  Animator& animator = slot.Add<Animator>();
  // The picture is opaque 0.05 s after the delay while its fall from 110 takes 0.26 s, so the
  // bounce is seen.
  animator.State("IgredientArrival")
      .Track(slot, Property::Alpha, {{delay, 0}, {delay + 0.05f, 1}})
      .Track(slot, Property::OffsetY, {{delay, 110}, {delay + 0.26f, 0, Ease::OutBounce}});
  animator.State("New State").Track(slot, Property::Alpha, {{0, 0}});
  return image;
}

BurgerStack& AddBurgerStack(Object& parent, std::string name, Vec2 at) {
  Object& stack = parent.AddChild(std::move(name), at);
  // Slot 4 waits 0.1 s, so the layers land one after another.
  for (int index = 0; index < kTallestBurger; ++index) AddDroppingSlot(stack, {}, kSecondsBetweenLayers * float(index));
  return stack.Add<BurgerStack>();
}

} // namespace zestova::sidegame
