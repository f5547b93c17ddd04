#pragma once

namespace zestova {

class Run;
struct Platform;

/// Gives the platform the desktop's version of every service.
void InstallDesktopServices(Run& run, Platform& platform);

} // namespace zestova
