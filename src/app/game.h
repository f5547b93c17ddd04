#pragma once

#include "app/options.h"
#include "engine/save/save_file.h"
#include "engine/scene/run.h"
#include "platform/config.h"
#include "platform/desktop/desktop.h"

namespace zestova {

struct GameSetup {
  Options options;
  std::uint64_t seed = 1;
  std::function<void(Run&, Platform&)> installServices = InstallDesktopServices;
};

/// The whole game put together: the settings, the save, a run, the platform and the content. Whoever owns it, the
/// window's main or the driver, steps the run. Until Launch nothing has read the save, so it can still be prepared.
class Game {
public:
  /// Throws a line for the player when the settings or the data folder will not do.
  Game(const GameSetup& setup, const WallClock& clock, Speaker* speaker = nullptr);

  Run& CurrentRun() { return run_; }
  /// Installs the content and opens the first screen. A second call does nothing.
  void Launch();
  bool IsLaunched() const { return launched_; }
  /// Goes straight to a screen, past the loading overlay. Throws when there is none of that name.
  void Open(std::string_view screen);
  /// Launches, and steps until the boot screen has what every screen counts on.
  void WarmUp();
  /// Runs the quit hooks, if the game was launched, and stores what is left. False when the save still lacks some of
  /// what was played: then the owner ends with UnsavedLine(), never as if all were well.
  bool Quit();
  std::string UnsavedLine() const;

private:
  std::string firstScreen_;
  /// Read before the save is opened, so that bad settings change nothing.
  Config config_;
  SaveFile save_;
  Run run_;
  bool launched_ = false;
};

} // namespace zestova
