#pragma once

#include <string_view>

namespace zestova {

/// What the game's --help prints: the options and the variables that it reads. ./play prints the same text before
/// anything is built, so it is kept as a plain file beside this one.
std::string_view GameHelp();

} // namespace zestova
