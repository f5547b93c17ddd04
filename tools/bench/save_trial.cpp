#include "bench/timing.h"
#include "bench/trials.h"
#include "drive/driver.h"
#include "engine/save/save_store.h"

namespace zestova {

nlohmann::json TimeSaveCommits(const TrialSetup& setup) {
  constexpr int kRows = 500, kCommits = 400;
  Driver driver({.options = setup.options});
  SaveStore& prefs = driver.CurrentRun().Prefs();
  for (int row = prefs.All().size(); row < kRows; ++row) prefs.SetString(Key("benchRow", row), "a value of a row");
  if (!prefs.Commit()) throw std::runtime_error("the save cannot be written");
  // What the frame that makes a purchase or ends a level spends on its commit: a few values changed in a save of
  // 500 rows, written whole and handed to the system.
  std::vector<double> samples;
  for (int commit = 0; commit < kCommits; ++commit) {
    prefs.Add("coinsCount", 1);
    prefs.SetInt(Key("benchRow", commit % kRows), commit);
    samples.push_back(MsTaken([&] {
      if (!prefs.Commit()) throw std::runtime_error("a commit failed");
    }));
  }
  return {{"commitMs", Median(samples)}, {"commitP99Ms", Percentile(samples, 99)}, {"saveRows", prefs.All().size()}};
}

} // namespace zestova
