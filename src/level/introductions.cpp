#include "level/introductions.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/save/save_store.h"

namespace zestova {
namespace {

struct Row {
  bool inFirstRestaurant;
  int level;
  std::string_view firstServedKey;
};

constexpr Row kIntroductions[] = {
    {true, GameData::hamAptzrUnlkLvl, SharedPreferences::isFirstRes5D3TopingServed},
    {true, GameData::hamMainTpngUnlkLvl, SharedPreferences::isFirstRes5D2TopingServed},
    {true, GameData::hamAptzrTpngUnlkLvl, SharedPreferences::isFirstRes5D4TopingServed},
    {true, GameData::hamSideOdrUnlkLvl, SharedPreferences::isFirstRes5SideOrderServed},
    {false, GameData::aptzrUnlkLvl, SharedPreferences::isFirstAppatizerServed},
    {false, GameData::mainTpng1UnlkLvl, SharedPreferences::isFirstMD1TopingServed},
    {false, GameData::aptzrTpngUnlkLvl, SharedPreferences::isFirstAD1TopingServed},
    {false, GameData::mainTpng2UnlkLvl, SharedPreferences::isFirstMD2TopingServed},
    {false, GameData::sideOdrUnlkLvl, SharedPreferences::isFirstSideOrderServed},
};

} // namespace

Introduction::Introduction(SaveStore& prefs, int restaurant, int level) : prefs_(prefs), restaurant_(restaurant) {
  const bool inFirstRestaurant = restaurant == GameData::FirstRestaurantIndex;
  for (const Row& row : kIntroductions) {
    if (row.inFirstRestaurant == inFirstRestaurant && row.level == level) firstServedKey_ = row.firstServedKey;
  }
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
