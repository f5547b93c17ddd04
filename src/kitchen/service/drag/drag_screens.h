#pragma once

namespace zestova {

class Run;

// Developer screens in the Steak House, for the stations that no restaurant uses.

/// "TouchSources": ingredients are dragged from their sources to a serving plate.
void RegisterTouchSourcesScreen(Run& run);
/// "DragKitchen": drinks and sides are dragged to customers, in a shift that does not end.
void RegisterDragKitchenScreen(Run& run);

} // namespace zestova
