/*
 * Takes the program from its command line to its exit code: options, a check of the settings,
 * window, speaker, game, loop and quit. Failures leave Play as exceptions and become a failing
 * code in ReportingErrors, except for a bad icon, which is only logged.
 */
#include "app/game.h"
#include "app/help.h"
#include "app/wayland_hush.h"
#include "engine/audio/speaker.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/window/window.h"

#include <CLI/CLI.hpp>
#include <random>

namespace zestova {
namespace {

Window OpenWindow(Vec2 size) {
  try {
    return Window("Zestova", size);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(
        fmt::format("The window cannot be opened ({}). Start the game from a graphical desktop.", error.what()));
  }
}

int Play(int argc, char** argv) {
  CLI::App program("Zestova, a restaurant cooking game", "zestova");
  // Takes away the library's own help flag, which frees -h and --help for the callback below.
  program.set_help_flag();
  const auto help = [] {
    fmt::print("{}", GameHelp());
    // Unwinds the parse into ParseOptions, which then returns nothing, and Play ends with success.
    throw CLI::Success();
  };
  program.add_flag_callback("-h,--help", help, "Print this help message and exit");
  std::optional<Options> options = ParseOptions(program, argc, argv);
  if (!options) return EXIT_SUCCESS;
  SetVerboseLog(options->verbose);
  // Bad settings are reported before a window flashes up, and a missing display before the save is touched.
  if (!options->configFile.empty()) ReadConfig(options->configFile);
  HushWayland();
  Window window = OpenWindow(options->windowSize);
  // The game plays as well under the system's own icon.
  try {
    const std::string icon = ReadAsset("icon.svg");
    if (icon.empty()) throw std::runtime_error("the asset icon.svg is empty");
    window.SetIcon(icon);
  } catch (const std::runtime_error& error) {
    LogError("{}", error.what());
  }
  options->windowSize = window.PixelSize();

  const SystemClock clock;
  // Declared before the game, as is the clock, so both outlive it: the game gets only a bare
  // pointer to the speaker.
  const std::unique_ptr<Speaker> speaker = OpenSpeaker();
  Game game({.options = *options, .seed = std::random_device()()}, clock, speaker.get());
  game.Launch();
  window.Loop(game.CurrentRun());
  // Progress that could not be stored makes the exit code a failure too.
  if (!game.Quit()) throw std::runtime_error(game.UnsavedLine());
  return EXIT_SUCCESS;
}

} // namespace
} // namespace zestova

int main(int argc, char** argv) {
  return zestova::ReportingErrors(zestova::Play, argc, argv);
}
