#pragma once

#include <string_view>

namespace zestova {

class Run;

/// Only http and https addresses can be opened. Hide a button whose address cannot.
bool CanOpenLink(std::string_view address);
/// Opens the address in the browser, if it can be opened.
void OpenLink(Run& run, std::string_view address);

/// The game's page in the app store, stored under "packageURL".
bool HasStorePage(Run& run);
void OpenStorePage(Run& run);

} // namespace zestova
