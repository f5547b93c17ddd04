#pragma once

namespace zestova {

class SaveStore;

/// Brings every balance, level number and upgrade of a damaged save back to the nearest value that the game can mean.
/// It runs at each start, before anything reads them, and writes nothing to a sound save.
void EnforceSaveLimits(SaveStore& prefs);

} // namespace zestova
