/*
 * Prepares saves for the monkey, either a plausible state of the campaign or a damaged one.
 * WriteStartingSave sets progress first and then lays hints, lives and money over it. SpoilSave
 * gathers the names that could matter and overwrites a random share of them. Both take their
 * choices from the caller's dice, so the order of the rolls is part of what a seed means.
 */
#include "monkey/saves.h"

#include "data/campaign/progression.h"
#include "data/shared_preferences.h"
#include "engine/core/random.h"
#include "engine/save/save_store.h"
#include "player/progress.h"

#include <climits>
#include <limits>
#include <set>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr std::string_view kDeclaredNames[] = {
#include "save_names.inc"
};
constexpr int kHighestAppendedNumber = 45;

/// Sorted, so that a seed always spoils the same ones.
std::set<std::string> EveryName(const SaveStore& prefs) {
  // Names come from the included list, from the store itself and from numbered stems. The set
  // folds duplicates, so a name gets one chance of being spoilt.
  std::set<std::string> names(std::begin(kDeclaredNames), std::end(kDeclaredNames));
  for (const auto& [name, value] : prefs.All()) names.insert(name);
  for (const keys::Name stem :
       {keys::AchievementLevel, keys::A_Collectable, keys::ACAccepted, keys::ChalRewardCollected, keys::C_KFullyUpgrade,
        keys::IsKitchenFullyUpgraded, keys::isResTutorialCompleted, keys::isStopedForRes, keys::adVersion}) {
    for (int number = 0; number <= kHighestAppendedNumber; ++number) names.insert(Key(stem, number));
  }
  return names;
}

SavedValue BadValue(Random& dice) {
  // The type of each literal matters, as it decides the kind that is stored: -1 is an int, -1.f a
  // float and "true" a text.
  const SavedValue values[] = {INT_MIN,
                               -1000,
                               -1,
                               0,
                               4,
                               9,
                               61,
                               kCampaignLevels,
                               100'000,
                               INT_MAX,
                               -3e38f,
                               -1.f,
                               1e9f,
                               3e38f,
                               std::numeric_limits<float>::infinity(),
                               "",
                               "true",
                               "false",
                               "YES",
                               "\xff<color={}%s",
                               std::string(2000, '9'),
                               "0000-01-01T00:00:00Z",
                               "9999-12-31T23:59:59Z"};
  return dice.Pick(values);
}

/// Most values of another kind only read as missing, so one of the same kind is more likely to hurt.
SavedValue BadValueLike(const SavedValue* sound, Random& dice) {
  SavedValue value = BadValue(dice);
  // Draws again at most five times, so a value of another kind can still come out. A name with no
  // value yet keeps the first draw.
  for (int tries = 0; sound && value.index() != sound->index() && tries < 5; ++tries) value = BadValue(dice);
  return value;
}

} // namespace

const char* NameOf(StartingSave kind) {
  return kind == StartingSave::Empty ? "Empty" : kind == StartingSave::MidCampaign ? "MidCampaign" : "Finished";
}

void WriteStartingSave(SaveStore& prefs, StartingSave kind, Random& dice) {
  if (kind == StartingSave::Empty) return;
  if (kind == StartingSave::Finished) {
    WriteProgress(prefs, kCampaignLevels);
    prefs.SetFlag(keys::HasGameEnded, true);
  } else {
    // Most happens around a restaurant's last level.
    const int lastOfOne = dice.Pick(GameData::LevelsNumByRes) - 1;
    const int won = dice.Range(0, 2) == 0 ? lastOfOne : dice.Range(3, kCampaignLevels);
    // A level is only skipped if it lies in the same restaurant as the last one won, so the gap
    // never falls across a border between two.
    const bool missedAKey = dice.Range(0, 2) == 0 && RestaurantOfLevel(won - 1) == RestaurantOfLevel(won);
    missedAKey ? WriteProgress(prefs, won, {won - 1}) : WriteProgress(prefs, won);
  }
  for (const keys::Name hint : keys::TutLevelScreen) {
    // Without its key a hint is due again, which happens to about one in three.
    if (dice.Range(0, 3) == 0) prefs.Delete(hint);
  }
  prefs.SetInt("Lauched", 1);
  // The upper end of a range is left out, so this gives 0 to 5.
  prefs.SetInt("Lifes", dice.Range(0, 6));
  prefs.SetInt(keys::coinsCount, dice.Range(0, 3000));
  prefs.SetInt(keys::diamondsCount, dice.Range(0, 60));
}

void SpoilSave(SaveStore& prefs, Random& dice) {
  constexpr float kShares[] = {0.03f, 0.1f, 0.3f, 1};
  const float share = dice.Pick(kShares);
  // Half the time one bad value goes under every name that is hit, whatever kind it had. Otherwise
  // each name gets its own draw, leaning towards its present kind.
  const std::optional<SavedValue> forAll = dice.Range(0, 2) == 0 ? std::optional(BadValue(dice)) : std::nullopt;
  for (const std::string& name : EveryName(prefs)) {
    // With a share of 0.1 about 20 of 200 names are hit. The loop runs over a set of its own, so
    // writing to the store does not disturb it.
    if (dice.Fraction() < share) prefs.Set(name, forAll ? *forAll : BadValueLike(prefs.Find(name), dice));
  }
}

} // namespace zestova
