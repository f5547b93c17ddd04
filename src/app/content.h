#pragma once

namespace zestova {

class Run;

/// Puts the whole game into a run that already has its platform: every floor, from the lowest up.
void InstallContent(Run& run);

} // namespace zestova
