#include "bench/busy_kitchen.h"
#include "bench/timing.h"
#include "bench/trials.h"
#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "drive/driver.h"
#include "engine/audio/speaker.h"
#include "engine/core/files.h"
#include "engine/scene/screens.h"
#include "engine/window/window.h"

#include <SDL.h>
#include <ctime>
#include <malloc.h>
#include <thread>

namespace zestova {
namespace {

/// The game in its window as the player's program sets it up, but on the driver's clock and at full speed.
struct WindowedGame {
  explicit WindowedGame(const Options& options)
      : window("Zestova", options.windowSize), speaker(OpenSpeaker()),
        driver({.options = options}, kDriverDate, speaker.get()) {
    window.SetIcon(ReadAsset("icon.svg"));
  }

  void Frame() {
    window.Pump(driver.Launched());
    driver.Frame();
    window.Paint(run, run.Draw());
  }

  Window window;
  std::unique_ptr<Speaker> speaker;
  Driver driver;
  Run& run = driver.CurrentRun();
};

/// The heap holds the textures too, where the renderer is software.
double HeapMb() {
  const auto heap = mallinfo2();
  return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

struct Slowest {
  std::string screen;
  double ms = 0;

  void Note(const std::string& candidate, double taken) {
    if (taken > ms) *this = {candidate, taken};
  }
};

/// Returns how long the frame took that built the screen and painted it.
double TravelThroughLoading(WindowedGame& game, const std::string& screen) {
  constexpr int kLongestJourney = 600;
  OpenThroughLoading(game.run, screen);
  for (int frame = 0; frame < kLongestJourney; ++frame) {
    const double ms = MsTaken([&] { game.Frame(); });
    if (game.run.Screens().Current() == screen) return ms;
  }
  throw std::runtime_error(screen + " did not open");
}

} // namespace

nlohmann::json TimeStart(const TrialSetup& setup) {
  WindowedGame game(setup.options);
  game.Frame();
  return {{"firstFrameAt", NowMs()}};
}

nlohmann::json TimeFrames(const TrialSetup& setup) {
  WindowedGame game(setup.options);
  OpenBusyKitchen(game.driver, setup.restaurant);
  game.Frame();

  std::vector<double> frames, updates;
  for (int frame = 0; frame < kBusyFrames; ++frame) {
    frames.push_back(MsTaken([&] {
      game.window.Pump(game.run);
      const DrawList* list = nullptr;
      updates.push_back(MsTaken([&] {
        game.driver.Frame();
        list = &game.run.Draw();
      }));
      game.window.Paint(game.run, *list);
    }));
  }
  return {{"frameMs", Median(frames)}, {"updateMs", Median(updates)}, {"updateP99Ms", Percentile(updates, 99)}};
}

nlohmann::json TourScreens(const TrialSetup& setup) {
  constexpr int kChanges = 200, kFramesOnEach = 3, kWarmUpRounds = 2;
  WindowedGame game(setup.options);
  OpenBusyKitchen(game.driver, setup.restaurant);
  game.Frame();
  const std::vector<std::string> screens = game.run.Screens().Names();

  // Each from the map, whose pictures are the largest, so that the peak of memory is the highest that a player meets.
  Slowest loaded;
  const std::string map(kMapScreen);
  game.driver.Open(kMainMenuScreen);
  loaded.Note(map, TravelThroughLoading(game, map));
  for (const std::string& screen : screens) {
    if (screen == map || screen == kBootScreen) continue;
    game.driver.Open(map);
    loaded.Note(screen, TravelThroughLoading(game, screen));
  }

  Slowest cold;
  double heapWhenWarm = 0;
  for (int round = -kWarmUpRounds; round * int(screens.size()) < kChanges; ++round) {
    if (round == 0) heapWhenWarm = HeapMb();
    for (const std::string& screen : screens) {
      game.run.Screens().Load(screen);
      cold.Note(screen, MsTaken([&] { game.Frame(); }));
      for (int frame = 1; frame < kFramesOnEach; ++frame) game.Frame();
    }
  }
  return {{"screenBuildMs", loaded.ms},
          {"slowestScreen", loaded.screen},
          {"coldScreenMs", cold.ms},
          {"slowestColdScreen", cold.screen},
          {"growthMb", HeapMb() - heapWhenWarm}};
}

// Only a window manager can minimise, and Xvfb has none. The game treats a hidden window in the same way.
nlohmann::json TimeMinimised(const TrialSetup& setup) {
  constexpr std::chrono::seconds kSettling(1), kWatched(3);
  WindowedGame game(setup.options);
  OpenBusyKitchen(game.driver, setup.restaurant);
  game.Frame();
  SDL_HideWindow(SDL_GL_GetCurrentWindow());

  double cpuSeconds = 0;
  std::jthread watcher([&] {
    std::this_thread::sleep_for(kSettling);
    const std::clock_t start = std::clock();
    std::this_thread::sleep_for(kWatched);
    cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  game.window.Loop(game.run);
  watcher.join();
  return {{"minimisedCpuPercent", 100 * cpuSeconds / kWatched.count()}};
}

} // namespace zestova
