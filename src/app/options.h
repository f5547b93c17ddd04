#pragma once

#include "engine/core/geometry.h"

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace zestova {

/// What the command line says, for the game and for the driver.
struct Options {
  std::filesystem::path dataFolder;
  /// Empty for no settings at all.
  std::filesystem::path configFile;
  Vec2 windowSize{1280, 720};
  /// The screen to open in place of the usual start.
  std::string screen;
  bool testing = false;
  bool verbose = false;
};

/// Adds the game's options to those that `program` has already, and parses. Nothing when --help or --version has been
/// answered. Throws one line for bad input.
std::optional<Options> ParseOptions(CLI::App& program, int argc, char** argv);

/// Runs a program's body. What it throws becomes one line on the terminal and a failing exit code.
int ReportingErrors(int (*body)(int, char**), int argc, char** argv);

} // namespace zestova
