#pragma once

#include "engine/scene/component.h"
#include "sidegame/state/star_record.h"

namespace zestova {
class Text;
} // namespace zestova

namespace zestova::sidegame {

enum class Mode { Championship, Levels, TimeAttack };

inline constexpr std::string_view kMenuScreen = "MainScene", kSplashScreen = "Splash";
/// The progress of a screen that is loaded ahead and waits only to be opened.
inline constexpr float kScreenLoaded = 0.9f;
/// Values of `SceneToLoad`.
inline constexpr int kMenuScene = 0, kGameScene = 1, kLastGameScene = 3;
inline constexpr std::array<int, kWorlds> kStarsToOpenWorld{0, 150, 310};

/// What the side game's screens share: its own purse, the star record and the choice of what to play.
/// It is made from the save when first asked for, and lasts the run.
class GlobalVariables : public Component {
public:
  int coins = 0;
  bool tutorialPassed = false;
  int numberOfStart = 0;
  /// 1, 2, or 0 for the third world.
  int numberOfWorldSelected = 1;
  int numberOfWorldUnlocked = 1;
  int numberOfLvl = 1;
  int numberOfUnlockedIngredients = 5;
  int numberOfUnlockedSideFoods = 0;
  int SceneToLoad = kGameScene;
  /// From 1.
  int currentLevel = 0;
  /// `currentLevel` came from the ladder, and a restart plays it again; a level chosen from the menu screen's list
  /// says nothing of the ladder.
  bool ladderPlay = false;
  Mode GameplayMode = Mode::Levels;

  StarRecord worldStars{};
  int currentStars = 0;
  std::array<int, kWorlds> currentStarsWorld{};
  /// The index of each world's highest open level.
  std::array<int, kWorlds> maxLevelWorld{};

  /// 0 to 2.
  int SelectedWorldIndex() const { return (numberOfWorldSelected + kWorlds - 1) % kWorlds; }
  void SelectLadderLevel(int level);
  /// The ladder's level as the player knows it: the level in play when it came from the ladder, else the map's.
  int LadderLevelPlayed() const;

  void InitializeLevels();
  void ReadLevels();
  /// Records a win of the current level and opens the next.
  void ChangeStarsOnWorld(int worldNumber, int newStars);

  /// Logs how many worlds a star record holds.
  static void GetStars(std::string_view msg);
  void AddCoins(int amount);
  /// Changes the purse at once, and counts the text to it.
  Routine moneyCounter(int kolicina, Handle<Text> moneyText);

  void OnCreated() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

GlobalVariables& Globals(Run& run);

} // namespace zestova::sidegame
