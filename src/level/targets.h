#pragma once

#include <string_view>

namespace zestova {

class Run;

/// The level's main target is met. When it is not, that is recorded as the reason for a loss.
bool isTargetAchieved(Run& run);
/// The coins, dishes or likes so far, whichever the main target counts; 0 without one.
int MainTargetScore(Run& run);
bool IsReachedThreeStars(Run& run);
/// A target of that kind, as the level data names it, is met so far: its amount reached, or its rule never broken.
bool IsTargetMet(Run& run, std::string_view kind);

} // namespace zestova
