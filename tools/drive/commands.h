#pragma once

#include <string>

namespace zestova {

class Driver;

/// Carries out one line of the driver's language and returns its reply, one line of JSON. Bad input is an error in the
/// reply, never an exception.
std::string Answer(Driver& driver, const std::string& line);

/// The commands, one a line, for --help.
std::string CommandHelp();

} // namespace zestova
