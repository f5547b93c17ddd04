#pragma once

namespace zestova {

class Run;

/// Registers the nine kitchens under their screen names.
void RegisterKitchenScreens(Run& run);

} // namespace zestova
