#pragma once

namespace zestova {

class Run;

/// Shows one of the map's one-time hints. Away from the map it does nothing.
void ShowMapHint(Run& run, int id);
bool IsMapHintActive(Run& run);

} // namespace zestova
