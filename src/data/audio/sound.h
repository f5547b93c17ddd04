#pragma once

#include <optional>
#include <string_view>

namespace zestova {

// clang-format off
enum class Sound {
  // Music: the menus, then the restaurants by position in the play order.
  MainMenu, Res1, Res2, Res3, Res4, Res5, Res6, Res7, Res8, Res9,
  // Effects. The last two are in the customers' catalogue.
  ButtonClick, PlaySound, ButtonClickError, KUSucess, ChalkSound, TimeEndClockTick, CoinCollect, RewardCollect,
  GameWin, GameLose, IngRawTap, IngCookedTap, CookingBoiler, CookingBurner, CookingFryer, BurnFryer, BurnBurner,
  BurnOven, OvenTimer, OvenReady, DrinkPouringStart, DrinkPouringContinus, DrinkTeaPouring, DrinkTeaPotSound,
  SaladMaker, Trash, DrinkReady, TimeEndBell, CustomerArive, OrderRecieveSound,
  // Women's lines.
  fFabulas, fGoodByeHappy, fGoodByeNormal, fHelloSigh, fHello1, fHello2, fHello3, fIloveIt, fIcantTakeThis, fPerfect,
  fThisisDelicious, fUmmm,
  // Men's lines.
  mSigh1, mSigh2, mClearThroth, mComeon, mHello, mhuhh, mUmmm, mByeBye, mGoodByeNormal, mGoodByeSad1, mGoodBySad2,
  mPlease, mThatsIt,
};
// clang-format on

inline constexpr int kSoundCount = int(Sound::mThatsIt) + 1;

/// The sound that a catalogue names so.
std::optional<Sound> SoundNamed(std::string_view name);

} // namespace zestova
