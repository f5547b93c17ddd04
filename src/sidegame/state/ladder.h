#pragma once

namespace zestova {
class SaveStore;
} // namespace zestova

namespace zestova::sidegame {

inline constexpr int kLadderLevels = 40, kLevelsBetweenCheckpoints = 5;
inline constexpr int kCheckpoints = kLadderLevels / kLevelsBetweenCheckpoints;

/// The level that the map's play button opens. A loss on level 1 leaves 0 until the map raises it.
int LadderLevel(const SaveStore& prefs);
/// 1, 5, 10 and so on.
int CheckpointLevel(int checkpoint);
/// A win from the level that the player played, as its goal popup named it, leads to the level after it, whatever the
/// losses before it left stored.
void ClimbLadder(SaveStore& prefs, int playedLevel);
/// The first loss in a row costs a level, the second goes back to the checkpoint, the third to the start.
void SlipDownLadder(SaveStore& prefs);

} // namespace zestova::sidegame
