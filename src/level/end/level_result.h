#pragma once

namespace zestova {

class MainGameController;
class Run;
class SaveStore;

/// Writes what a won level leaves in the save: coins, stars, the key, what it opens, counters and the map's hints.
class LevelResult {
public:
  LevelResult(Run& run, const MainGameController& level);

  /// At the bell: coins, the boosters' achievements and the hints of the first two levels.
  void StoreEarnings();
  /// The main target's value, which decides the stars.
  int GetCalculatedScore() const;
  /// Just before the popup.
  void StoreProgress(int score);

private:
  void SetCoinsGain();
  void BoosterWinAchivCheck();
  void SetStarsandKeys(int score, int starsBefore);
  void SetStars(int score, int starsBefore);
  void SetKey();
  void UnlockNextLevel();
  void UnlockNextRes();
  void ResetCustomersStopingPrefs();
  void CheckMedalTutorial();
  int StateOf(int localLevel) const;

  Run& run_;
  SaveStore& prefs_;
  const MainGameController& level_;
};

} // namespace zestova
