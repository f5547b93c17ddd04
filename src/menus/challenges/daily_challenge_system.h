#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/component.h"

namespace zestova {

/// The run-long keeper of the current challenge day and its list. It sets the first day up once the sixth level is
/// open and the clock is trusted; the map starts Init again when a day's time has run out.
class DailyChallengeSystem : public Component {
public:
  struct Challenges {
    /// The challenge's type.
    int PrefId = 0;
    /// Its place in the day's table, which names its reward and its collected flag.
    int number = 0;
    std::string ChalTitle, ChalDiscp;
    int AmountNeeded = 0;
    /// Hours.
    int TimeLimit = 0;
  };

  int chalDay = 0;
  DateTime curChalEndDate{};
  bool challengesAwailable = false;
  std::vector<Challenges> activeChal;
  /// `activeChal` has been built anew.
  Signal<> listChanged;

  /// Starts the next day if this one is over, and builds the list. It may be started any number of times.
  Routine Init();
  static int UpdateChalDay(int challengeDay);
  void SetChallenge(int chalCount);

  bool IsAccepted(int type) const;
  /// Counting begins now.
  void Accept(int type);
  int GetProgressAmount(int type) const;
  /// With `getData`, the stored target of that type. Without, it rolls and stores today's, and gives 0.
  int GetSetNeededAmount(int type, bool getData);
  void AddUnlimitedLife(double hours);

  void OnStarted() override;

private:
  Routine SetUpFirstDay();
  void StartNextDay();
  void ResetProgress(int type);
  int GetNeededAmount(int type) const;
};

/// The sixth level is open.
bool AreChallengesUnlocked(const SaveStore& prefs);

void RegisterDailyChallenges(Run& run);

} // namespace zestova
