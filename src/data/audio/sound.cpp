/*
 * Finds a sound by the position of its name in a table. The table and the enum must list the same
 * sounds in the same order: the static_assert compares only their lengths, so two swapped names
 * would still compile and each would play the other's sound.
 */
#include "data/audio/sound.h"

#include <algorithm>
#include <iterator>

namespace zestova {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "MainMenu", "Res1", "Res2", "Res3", "Res4", "Res5", "Res6", "Res7", "Res8", "Res9",
    "ButtonClick", "PlaySound", "ButtonClickError", "KUSucess", "ChalkSound", "TimeEndClockTick", "CoinCollect",
    "RewardCollect", "GameWin", "GameLose", "IngRawTap", "IngCookedTap", "CookingBoiler", "CookingBurner",
    "CookingFryer", "BurnFryer", "BurnBurner", "BurnOven", "OvenTimer", "OvenReady", "DrinkPouringStart",
    "DrinkPouringContinus", "DrinkTeaPouring", "DrinkTeaPotSound", "SaladMaker", "Trash", "DrinkReady", "TimeEndBell",
    "CustomerArive", "OrderRecieveSound",
    "fFabulas", "fGoodByeHappy", "fGoodByeNormal", "fHelloSigh", "fHello1", "fHello2", "fHello3", "fIloveIt",
    "fIcantTakeThis", "fPerfect", "fThisisDelicious", "fUmmm",
    "mSigh1", "mSigh2", "mClearThroth", "mComeon", "mHello", "mhuhh", "mUmmm", "mByeBye", "mGoodByeNormal",
    "mGoodByeSad1", "mGoodBySad2", "mPlease", "mThatsIt",
};
// clang-format on
static_assert(std::size(kNames) == kSoundCount);

} // namespace

std::optional<Sound> SoundNamed(std::string_view name) {
  // The match is exact and minds case, so "fUmmm" and "mUmmm" stay apart.
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  // The position is the enum's value: "MainMenu" at 0 gives Sound(0), and "ButtonClick" at 10
  // gives Sound(10).
  return Sound(found - kNames);
}

} // namespace zestova
