#pragma once

#include <string_view>

namespace zestova {

class Run;

/// The strip along the top of a developer screen: its name, a line about it, and a button to the main menu.
/// It sends the advertising banner away.
void AddDeveloperBanner(Run& run, std::string_view title, std::string_view note);

} // namespace zestova
