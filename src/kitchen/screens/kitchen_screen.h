#pragma once

namespace zestova {

class Run;
struct KitchenLayout;

/// Makes that restaurant the open kitchen, and puts up its room and its bare worktop.
KitchenLayout OpenEmptyKitchen(Run& run, int restaurant);

/// Registers the nine kitchens under their screen names.
void RegisterKitchenScreens(Run& run);

} // namespace zestova
