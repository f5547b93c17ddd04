#pragma once

namespace zestova {
class Object;
class Run;
} // namespace zestova

namespace zestova::sidegame {

/// What the animations of the side game's screens set off as they play.
namespace AnimEvents {

void LoadGamePlayScene(Run& run);
void LoadMainScene(Run& run);
/// The menu screen or the loader, as `SceneToLoad` asks.
void LoadAdequateScene(Run& run);
void TurnOfLoading(Object& curtain);

void StartWorldChooser(Run& run);
void WinSparkles(Object& sparkles);
/// Brings in the judges' ranking, from where the back key leads home.
void ChampionshipLeaderboard(Object& board);
void CustomerArrivalSound(Run& run);

} // namespace AnimEvents

} // namespace zestova::sidegame
