#pragma once

#include "data/audio/sound.h"

#include <string>
#include <vector>

namespace zestova {

struct SoundsInfo {
  Sound sName;
  std::string clip;
  bool loop = false;
  /// 0 to 1, scaled by the player's level.
  float voulme = 1;
};

/// One sound catalogue of assets/sounds.
struct SoundsData {
  std::vector<SoundsInfo> AllSounds;

  /// Throws when the catalogue is missing or names an unknown sound.
  static SoundsData Load(std::string_view catalogue);
  const SoundsInfo* Find(Sound name) const;
};

} // namespace zestova
