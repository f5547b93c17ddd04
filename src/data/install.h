#pragma once

namespace zestova {

class Run;

/// Registers this floor's screens and templates and creates its run-long services.
void InstallData(Run& run);

} // namespace zestova
