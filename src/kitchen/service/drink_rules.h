#pragma once

#include "data/audio/sound.h"

namespace zestova {

/// How one restaurant's glasses differ from the others'.
struct DrinkRules {
  /// While it pours, a glass runs through frames 0 to `lastFillFrame` and then loops from `loopFrame`.
  /// With no last frame it stays empty under the stream.
  std::optional<int> lastFillFrame = {};
  int loopFrame = 0;
  int fullFrame = 1;
  bool fillsInFixedStep = false;
  bool shakesDispenser = false;

  std::optional<Sound> firstSound = Sound::DrinkPouringStart;
  Sound secondSound = Sound::DrinkPouringContinus;
  float secondSoundDelay = 1.097f;
  float handOverSeconds = 0.8f;

  /// A drink that turns ready during a tutorial step sends its dial back to the start.
  bool tutorialResetsBar = true;
  /// The dial runs through tutorial steps, and the glass pours on until the game is over.
  bool barNeverStops = false;
  bool logsReadyAsError = true;
};

const DrinkRules& DrinkRulesOf(int restaurant);

} // namespace zestova
