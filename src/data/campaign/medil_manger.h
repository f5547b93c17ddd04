#pragma once

namespace zestova {

class SaveStore;

/// Tells what kind of play the level about to start is. Reached by `Shared<MedilManger>()`: the level-start popup
/// asks, and the end of the level reads the answer.
struct MedilManger {
  /// A replay to win a missing key.
  bool RePlayMedelLevel = false;
  /// A level that was never won.
  bool Is_newLevel = false;

  /// `level` is a global index.
  void checkIfCurrentLevelIsPlayedAndNoMedil(const SaveStore& prefs, int level);
};

} // namespace zestova
