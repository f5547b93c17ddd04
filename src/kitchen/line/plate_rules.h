#pragma once

#include "kitchen/stations/station_effects.h"

#include <array>
#include <string_view>

namespace zestova {

/// An achievement counter that serving raises, for one product code or, without a code, for every dish of its kind.
struct ServeCounter {
  std::string_view key;
  std::string_view code = {};
};

/// How one restaurant's plates differ from the others'.
struct PlateRules {
  /// By dish kind.
  std::array<ServeCounter, 2> counters{};
  Punch basePunch{0.12f};
  Punch dishPunch{0.12f};
  float serveSeconds = 0.4f;
  bool serveForgetsTaps = true;
  /// The tutorial ends as the plate sets off, rather than when it arrives.
  bool endsTutorialAtOnce = false;
  /// The place stays bare until the next base brings a plate.
  bool customerKeepsPlate = false;
  /// A thrown-away dish: the time until it sounds in the bin, and from then until the plate is back.
  float secondsToBin = 0.15f;
  float secondsInBin = 0.3f;
  bool trashesAtOnce = false;
};

const PlateRules& PlateRulesOf(int restaurant);

} // namespace zestova
