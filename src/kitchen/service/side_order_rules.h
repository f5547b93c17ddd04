#pragma once

#include "data/audio/sound.h"
#include "data/game_data.h"
#include "kitchen/stations/station_effects.h"

namespace zestova {

/// How one restaurant's side-order machine and slots differ from the others'.
struct SideOrderRules {
  /// Which tutorial steps a tap on the machine completes. With `SideOrderStep`, any other step refuses the tap.
  enum class Gate { None, SideOrderStep, AnyStep };

  int unlockLevel = GameData::sideOdrUnlkLvl;
  bool actsOnPress = false;
  Gate gate = Gate::SideOrderStep;
  bool refusesWhileCooking = false;
  bool logsTap = false;
  std::optional<Sound> tapSound = {};
  Sound cookingSound = Sound::CookingFryer;

  /// Each side cooks on its own clock. Otherwise a batch is ready together, and a late side restarts it.
  bool ownClocks = false;
  bool alwaysBusyWhenInstant = false;
  Punch readyPunch{};
  /// The place stays bare until the next side is ready.
  bool customerKeepsDish = false;
  float flightSeconds = 0.3f;

  std::string_view counterPerBatch = {};
  std::string_view counterPerSide = {};
};

const SideOrderRules& SideOrderRulesOf(int restaurant);

} // namespace zestova
