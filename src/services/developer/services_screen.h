#pragma once

namespace zestova {

class Run;

/// The developer screen "PlayerServices": a button for each service operation that the game itself never calls.
void RegisterServicesScreen(Run& run);

} // namespace zestova
