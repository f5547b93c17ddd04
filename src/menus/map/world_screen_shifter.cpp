/*
 * Scrolls to a fixed stop for each place in the play order: index 2 gives 0.28, while 7 and 8
 * share the end; `at` throws outside 0 to 8.
 */
#include "menus/map/world_screen_shifter.h"

#include "engine/behaviour.h"
#include "engine/widgets/scroll_view.h"

#include <array>

namespace zestova {
namespace {

constexpr std::array kSliderPoints{0.f, 0.13f, 0.28f, 0.45f, 0.6f, 0.75f, 0.9f, 1.f, 1.f};

} // namespace

void WorldScreenShifter::OnCreated() {
  if (!Instance<WorldScreenShifter>()) Game().SetInstance(*this);
}

void WorldScreenShifter::SetSliderPosition(int resIndex) {
  Self().Require<ScrollView>().SetNormalizedPosition(kSliderPoints.at(resIndex));
}

} // namespace zestova
