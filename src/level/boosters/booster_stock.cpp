/*
 * Keeps the boosters' counts and in-use flags in the save store. The label reads its count afresh
 * in each frame, so code that changes the stock need not tell it.
 */
#include "level/boosters/booster_stock.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "level/boosters/booster_kinds.h"

#include <algorithm>

namespace zestova {

bool ClaimBooster(SaveStore& prefs, int booster) {
  // at() throws for an index without a row in kBoosters. The table has five rows, so kMoreTime and
  // kMoreCustomers must not be claimed here.
  const std::string_view flag = kBoosters.at(booster).selectedFlag;
  if (prefs.GetInt(SharedPreferences::BoosterCount[booster]) <= 0 || prefs.Flag(flag)) return false;
  prefs.SetFlag(flag, true);
  prefs.Add(SharedPreferences::C_UseBooster, 1);
  return true;
}

void ResetAllBoosters(SaveStore& prefs) {
  for (const BoosterKind& kind : kBoosters) prefs.SetFlag(kind.selectedFlag, false);
}

void GiveTrialBoosters(SaveStore& prefs, int booster) {
  constexpr int kTrialBoosters = 2;
  const std::string_view count = SharedPreferences::BoosterCount.at(booster);
  // A stock of 0 or 1 becomes 2 and a stock of 5 stays 5, so a second call adds nothing.
  prefs.SetInt(count, std::max(prefs.GetInt(count), kTrialBoosters));
}

BoosterCounter::BoosterCounter(Text& label, int booster) : label_(label), booster_(booster) {}

void BoosterCounter::OnFrame() {
  const int count = Prefs().GetInt(SharedPreferences::BoosterCount.at(booster_));
  label_->Set(count);
  if (getMore) getMore->Show(count <= 0);
}

BoosterCounter& AddBoosterCount(Object& parent, int booster, Vec2 at) {
  Text& label = AddBadge(parent, at);
  label.Self().name = "BAmount";
  return label.Self().Add<BoosterCounter>(label, booster);
}

} // namespace zestova
