#pragma once

#include "engine/scene/routine.h"

namespace zestova {

class Run;

/// What follows the win or the loss popup: the rate prompt, the remove-ads prompt, an interstitial, or nothing.
/// `highestLevel` is the highest unlocked level as it was when `level` began.
Routine DoOrvStuffAndAds(Run& run, int highestLevel, int level, bool won);

} // namespace zestova
