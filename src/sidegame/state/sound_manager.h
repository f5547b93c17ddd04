#pragma once

#include "engine/scene/routine.h"

namespace zestova::sidegame {

// clang-format off
enum class DinerSound {
  buttonClick, menuMusic, gameplayMusic, Ingredient, WrongIngredient, SideFood,
  CustomerArrival, CustomerMadDeparting, CustomerMad, CustomerHappyDeparting,
  UnlockNewItem, Coins, NoMoney, PowerUp, Boost, Win, Lose, TimeCountDown, TipsCollect,
  SpecialOffer, WorldChosse, LoadingArrival, LoadingDeparting, LockedItem
};
// clang-format on

/// The side game's sound switches and cues. It plays no sound: the switches are only remembered, and the cues mark
/// where each sound would belong. Reached by `Shared<SoundManager>()`.
struct SoundManager {
  int musicOn = 1;
  int soundOn = 1;
  /// Where the ticking of the last seconds would go on after a pause.
  float resumeCountdownTime = 0;

  void Play(DinerSound) const {}
  void Stop(DinerSound) const {}
  void Pause(DinerSound) const {}
  void Resume(DinerSound) const {}
  static Routine FadeOut() { co_await NextFrame(); }

  void Play_ButtonClick() const { Play(DinerSound::buttonClick); }
  void Play_Ingredient() const { Play(DinerSound::Ingredient); }
  void Play_Coins() const { Play(DinerSound::Coins); }
  void Stop_GameplayMusic() const { Stop(DinerSound::gameplayMusic); }
};

} // namespace zestova::sidegame
