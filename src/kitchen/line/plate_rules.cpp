/*
 * Holds the plate behaviour of each restaurant in a constant table, indexed by the restaurant's
 * number. An entry names only what departs from the defaults of PlateRules. Its counters come in
 * pairs, main dish first, with a product code where one is given: restaurant 0 has "MD2" for the
 * main dish and none for the appetizer.
 */
#include "kitchen/line/plate_rules.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"

namespace zestova {
namespace {

using namespace SharedPreferences;

// clang-format off
constexpr std::array<PlateRules, kRestaurantCount> kPlateRules{{
    /* 0 */ {.counters = {{{AC_FastFoodMain, "MD2"}, {AC_FastFoodApptizer}}}, .basePunch = {}},
    /* 1 */ {.counters = {{{AC_TacoMain, "MD1"}, {AC_TacoApptizer, "AD1"}}}},
    /* 2 */ {.counters = {{{}, {AC_FishApptizer, "AD1"}}}},
    /* 3 serves from trays */ {},
    /* 4 */ {.serveForgetsTaps = false, .endsTutorialAtOnce = true},
    /* 5 */ {.counters = {{{AC_IndianMain, "MD1"}, {AC_IndianApptizer}}}, .endsTutorialAtOnce = true,
             .customerKeepsPlate = true, .trashesAtOnce = true},
    /* 6 */ {.counters = {{{AC_hamburger}, {}}}, .serveSeconds = 0.7f, .secondsInBin = 0.2f},
    /* 7 */ {.counters = {{{AC_ChickenMain, "MD2"}, {AC_ChickenAptizer}}}, .dishPunch = {0.1f, 0.8f},
             .serveForgetsTaps = false, .secondsToBin = 0.3f, .secondsInBin = 0},
    /* 8 */ {.counters = {{{AC_desertMain, "MD1"}, {AC_desertAptizer, "AD1"}}}, .basePunch = {}, .dishPunch = {0.5f},
             .serveForgetsTaps = false, .secondsToBin = 0.3f, .secondsInBin = 0},
}};
// clang-format on

} // namespace

// A number outside the table throws std::out_of_range. The reference stays valid for the whole
// run.
const PlateRules& PlateRulesOf(int restaurant) {
  return kPlateRules.at(restaurant);
}

} // namespace zestova
