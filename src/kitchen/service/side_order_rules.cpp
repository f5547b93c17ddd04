/*
 * Holds one row of side-order settings for each restaurant, indexed by restaurant number, with the
 * defaults of SideOrderRules for whatever a row leaves out. Rows 3, 7 and 8 set ownClocks, so
 * their slots time themselves; in the others the machine makes a whole batch ready together.
 */
#include "kitchen/service/side_order_rules.h"

#include "data/shared_preferences.h"

namespace zestova {
namespace {

using Gate = SideOrderRules::Gate;

// clang-format off
constexpr std::array<SideOrderRules, kRestaurantCount> kSideOrderRules{{
    /* 0 */ {.readyPunch = {0.2f}},
    /* 1 */ {.tapSound = Sound::IngRawTap, .cookingSound = Sound::OvenTimer},
    /* 2 */ {.actsOnPress = true, .cookingSound = Sound::CookingBoiler,
             .counterPerSide = SharedPreferences::AC_FishSide},
    /* 3 */ {.gate = Gate::None, .logsTap = true, .ownClocks = true, .alwaysBusyWhenInstant = true,
             .flightSeconds = 0.45f},
    /* 4 */ {.refusesWhileCooking = true, .logsTap = true, .counterPerBatch = SharedPreferences::AC_ChinessSide},
    /* 5 */ {.cookingSound = Sound::CookingBurner, .readyPunch = {0.2f}, .customerKeepsDish = true},
    /* 6 */ {.unlockLevel = GameData::hamSideOdrUnlkLvl, .actsOnPress = true, .gate = Gate::None,
             .cookingSound = Sound::SaladMaker, .readyPunch = {0.2f}, .flightSeconds = 0.45f},
    /* 7 */ {.logsTap = true, .ownClocks = true, .readyPunch = {1}},
    /* 8 */ {.gate = Gate::AnyStep, .ownClocks = true, .readyPunch = {0.3f, 1}},
}};
// clang-format on

} // namespace

// A restaurant number outside the table makes at() throw. Callers get a reference into static
// data, so they may keep it.
const SideOrderRules& SideOrderRulesOf(int restaurant) {
  return kSideOrderRules.at(restaurant);
}

} // namespace zestova
