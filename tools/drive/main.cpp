/*
 * Answers each line of standard input that is not blank with one line on standard output, until
 * the input ends. It then quits the game and reports an error if the save is incomplete.
 */
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/core/log.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace zestova {
namespace {

int Drive(int argc, char** argv) {
  CLI::App program("Zestova with no window and a virtual clock", "zestova-drive");
  std::uint64_t seed = 1;
  std::string dateText = ToIso(kDriverDate);
  program.add_option("--seed", seed, "The seed of the game's random numbers")->type_name("N")->capture_default_str();
  program.add_option("--date", dateText, "The wall clock at the start")->type_name("DATE")->capture_default_str();
  program.footer(CommandHelp());
  const std::optional<Options> options = ParseOptions(program, argc, argv);
  if (!options) return EXIT_SUCCESS;
  const std::optional<DateTime> date = ParseIso(dateText);
  if (!date) throw std::runtime_error("--date: give a date and time such as 2027-01-31T09:00:00.");
  SetVerboseLog(options->verbose);

  Driver driver({.options = *options, .seed = seed}, *date);
  // Without a named screen the launch waits, so that set commands can still prepare the save.
  if (!options->screen.empty()) driver.Launched();
  for (std::string line; std::getline(std::cin, line);) {
    // The flush of endl lets a program at the other end of a pipe read this answer before it sends
    // its next command.
    if (line.find_first_not_of(" \t\r") != line.npos) std::cout << Answer(driver, line) << std::endl;
  }
  if (!driver.Quit()) throw std::runtime_error(driver.UnsavedLine());
  return EXIT_SUCCESS;
}

} // namespace
} // namespace zestova

int main(int argc, char** argv) {
  return zestova::ReportingErrors(zestova::Drive, argc, argv);
}
