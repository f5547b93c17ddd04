#pragma once

#include <string_view>

namespace zestova {

class SaveStore;

/// Takes the price from the balance that is saved under that key. False, with nothing taken, when it is short.
[[nodiscard]] bool Spend(SaveStore& prefs, std::string_view balance, int price);
[[nodiscard]] bool SpendGems(SaveStore& prefs, int price);

} // namespace zestova
