/*
 * Turns the environment and the command line into Options. The default paths are worked out first,
 * the parser overwrites those that the user names, and the checks on the finished values come
 * last. Bad input leaves as an exception, which ReportingErrors prints.
 */
#include "app/options.h"

#include "app/content.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 200, kLongestSide = 8192;

/// Empty when the environment names neither that folder nor a home.
fs::path XdgFolder(const char* variable, const char* belowHome) {
  // Only an absolute path counts, and any other value falls through to HOME. With
  // XDG_DATA_HOME=/data the result is /data/zestova; with only HOME=/home/me it is
  // /home/me/.local/share/zestova.
  if (const char* folder = std::getenv(variable); folder && *folder == '/') return fs::path(folder) / "zestova";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / belowHome / "zestova";
  return {};
}

fs::path UsualConfigFile() {
  const fs::path folder = XdgFolder("XDG_CONFIG_HOME", ".config");
  std::error_code ignored;
  // The error code keeps exists() from throwing, so a folder that cannot be looked into counts as
  // having no settings.
  return !folder.empty() && fs::exists(folder / "config.json", ignored) ? folder / "config.json" : fs::path();
}

Vec2 ParseSize(const std::string& text) {
  int width = 0, height = 0;
  char excess = 0;
  // The last field catches leftovers: 1280x720 fills two fields and passes, 1280x720p fills three
  // and fails. At most five characters are read for a side, which keeps the numbers from
  // overflowing.
  const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &excess) == 2;
  if (!parsed || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
    // This is a ParseError as well, so ParseOptions catches it and adds the hint about --help.
    throw CLI::ValidationError(
        "--size", fmt::format("give a size such as 1280x720, with sides from {} to {}", kShortestSide, kLongestSide));
  }
  return {width, height};
}

} // namespace

std::optional<Options> ParseOptions(CLI::App& program, int argc, char** argv) {
  Options options{.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share"), .configFile = UsualConfigFile()};
  program.add_option("--data-dir", options.dataFolder, "Where the save lives (default: ~/.local/share/zestova)")
      ->type_name("DIR");
  program.add_option("--config", options.configFile, "The settings (default: ~/.config/zestova/config.json)")
      ->type_name("FILE");
  const auto setSize = [&](const std::string& text) { options.windowSize = ParseSize(text); };
  program.add_option_function<std::string>("--size", setSize, "The window's size (default: 1280x720)")
      ->type_name("WxH");
  program.add_option("--screen", options.screen, "Start on this screen")->type_name("NAME");
  program.add_flag("--testing", options.testing, "Trust the device's date and show the developer's tools");
  program.add_flag("--verbose", options.verbose, "Write the debug log to the terminal");
  program.set_version_flag("--version", "Zestova " ZESTOVA_VERSION);

  try {
    program.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // Success derives from ParseError, so its handler has to stand before the general one.
    program.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{}. Run with --help to see the options.", error.what()));
  }
  if (options.dataFolder.empty())
    throw std::runtime_error("There is no folder for the save. Name one with --data-dir.");
  // Builds a whole throwaway run, hence only when a screen was named.
  if (!options.screen.empty()) RequireScreen(options.screen);
  // Ties a relative folder to the present working directory, whatever that becomes later.
  options.dataFolder = fs::absolute(options.dataFolder);
  return options;
}

int ReportingErrors(int (*body)(int, char**), int argc, char** argv) {
  try {
    return body(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zestova: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

} // namespace zestova
