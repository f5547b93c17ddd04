#pragma once

namespace zestova {

class Run;

/// The directed first play: straight into the first level of the first restaurant, without the level-start popup.
void PrepareForFirtTime(Run& run);

/// Ends the very first run, which the main menu keeps free of popups.
void EndFirstRun(Run& run);

} // namespace zestova
