/*
 * Checks a saved balance against the price before subtracting, so a balance of 5 pays a price of 5
 * and ends at 0.
 */
#include "data/wallet.h"

#include "data/shared_preferences.h"
#include "engine/save/save_store.h"

namespace zestova {

bool Spend(SaveStore& prefs, std::string_view balance, int price) {
  if (prefs.GetInt(balance) < price) return false;
  prefs.Add(balance, -price);
  return true;
}

bool SpendGems(SaveStore& prefs, int price) {
  return Spend(prefs, SharedPreferences::diamondsCount, price);
}

} // namespace zestova
