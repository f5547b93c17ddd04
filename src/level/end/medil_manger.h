#pragma once

namespace zestova {

class SaveStore;

/// Tells what kind of play the coming level is. The level-start popup classifies it, and the level end reads the
/// answer. Reached by `Shared<MedilManger>()`.
struct MedilManger {
  /// A replay to win a missing key.
  bool RePlayMedelLevel = false;
  /// A level never won before.
  bool Is_newLevel = false;

  void checkIfCurrentLevelIsPlayedAndNoMedil(const SaveStore& prefs, int globalLevel);
};

} // namespace zestova
