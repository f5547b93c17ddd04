#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <vector>

namespace zestova {

class Driver;
class Run;

/// Something that a tap can work now.
struct Target {
  std::string path;
  Vec2 pixel;
};

std::vector<Target> TargetsInReach(Run& run);

/// Waits out whatever passes by itself, and gives the targets that there are then. Throws when the player is left with
/// nothing to tap, or with time or sound stopped and nothing on show that would start them again.
std::vector<Target> WaitForAWayOn(Driver& driver);

} // namespace zestova
