#pragma once

#include "engine/core/signal.h"

#include <string>

namespace zestova {

/// What the win popup needs of the recipe book, which connects to it. Reached by `Shared<RecipeSignals>()`.
struct RecipeSignals {
  /// Asks for the line about the next recipe. It stays empty when no recipe is in progress.
  Signal<std::string&> getUnlockRecipyTxt;
  /// Two seconds later: the moment to present a recipe that the line announced.
  Signal<> showRecipyUnlockPopup;
};

} // namespace zestova
