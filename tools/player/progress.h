#pragma once

#include <initializer_list>

namespace zestova {

class SaveStore;

/// Writes the save of a player who has won so many levels and seen every hint on the map. The levels in `withoutKey`,
/// by global index, have one star and no key; the others have three and theirs. A restaurant is open once all keys
/// before it are held.
void WriteProgress(SaveStore& prefs, int levels, std::initializer_list<int> withoutKey = {});

} // namespace zestova
