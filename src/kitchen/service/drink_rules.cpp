/*
 * Holds one row of glass settings for each restaurant, indexed by restaurant number; a field that
 * a row leaves out keeps its default from DrinkRules. In row 2, for example, the pouring frames
 * run 0, 1, 2, 3, 1, 2, 3 and so on, and frame 4 is the full glass.
 */
#include "kitchen/service/drink_rules.h"

#include "data/game_data.h"

namespace zestova {
namespace {

// clang-format off
constexpr std::array<DrinkRules, kRestaurantCount> kDrinkRules{{
    /* 0 */ {},
    /* 1 */ {.lastFillFrame = 0, .shakesDispenser = true, .secondSound = Sound::DrinkTeaPouring,
             .tutorialResetsBar = false, .barNeverStops = true},
    /* 2 */ {.lastFillFrame = 3, .loopFrame = 1, .fullFrame = 4, .handOverSeconds = 0.3f, .logsReadyAsError = false},
    /* 3 */ {.lastFillFrame = 3, .loopFrame = 2, .fullFrame = 4, .firstSound = {},
             .secondSound = Sound::DrinkTeaPotSound, .secondSoundDelay = 0.25f, .logsReadyAsError = false},
    /* 4 */ {.lastFillFrame = 0, .fullFrame = 3, .logsReadyAsError = false},
    /* 5 */ {.lastFillFrame = 1, .shakesDispenser = true, .firstSound = {},
             .secondSound = Sound::DrinkTeaPotSound, .secondSoundDelay = 0.2f},
    /* 6 */ {.lastFillFrame = 3, .loopFrame = 1, .fullFrame = 4, .handOverSeconds = 0.5f, .tutorialResetsBar = false},
    /* 7 */ {.lastFillFrame = 2, .loopFrame = 1, .fullFrame = 2, .fillsInFixedStep = true},
    /* 8 */ {.lastFillFrame = 3, .loopFrame = 1, .fullFrame = 5, .fillsInFixedStep = true, .firstSound = {},
             .secondSoundDelay = 0.01f},
}};
// clang-format on

} // namespace

// A number outside the table throws instead of reading past its end. The reference stays valid for
// the whole run, as the table is static.
const DrinkRules& DrinkRulesOf(int restaurant) {
  return kDrinkRules.at(restaurant);
}

} // namespace zestova
