#include "level/introductions.h"

#include "data/generator/new_items.h"
#include "data/shared_preferences.h"
#include "engine/save/save_store.h"

namespace zestova {

Introduction::Introduction(SaveStore& prefs, int restaurant, int level) : prefs_(prefs), restaurant_(restaurant) {
  if (const NewItem* item = NewItemOf(restaurant, level)) firstServedKey_ = item->servedFlag;
}

// The first-served flags are shared between restaurants and cleared when a new one opens. A restaurant that is done
// never sets them again, so it must not wait for them either.
bool Introduction::Applies() const {
  return !firstServedKey_.empty() && !prefs_.Flag(Key(SharedPreferences::isStopedForRes, restaurant_));
}

bool Introduction::IsPending() const {
  return Applies() && !prefs_.Flag(firstServedKey_);
}

void Introduction::MarkFirstCustomerLeft() {
  if (!Applies()) return;
  prefs_.SetFlag(firstServedKey_, true);
  if (firstServedKey_ == SharedPreferences::isFirstSideOrderServed) {
    prefs_.SetFlag(Key(SharedPreferences::isStopedForRes, restaurant_), true);
  }
}

} // namespace zestova
