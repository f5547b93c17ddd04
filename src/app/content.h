#pragma once

#include <string_view>

namespace zestova {

class Run;

/// Puts the whole game into a run that already has its platform: every floor, from the lowest up.
void InstallContent(Run& run);

/// Throws a line that lists the screens, when there is none of that name.
void RequireScreen(const Run& run, std::string_view screen);
/// The same before any game exists.
void RequireScreen(std::string_view screen);

} // namespace zestova
