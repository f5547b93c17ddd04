/*
 * Plays the campaign level by level on one save and tries the other ways of playing on a second.
 * MeasureCampaign shops for a level, plays the copies that are not replays, plays the level for
 * its key and then plays the replays. Only Shop and PlayForKey advance the campaign's save;
 * PlayCopy overwrites the second save from it before each trial, so no trial affects the next.
 * Every play goes through PlayOn, which also gathers the faults.
 */
#include "balance/campaign.h"

#include "data/campaign/progression.h"
#include "data/shared_preferences.h"
#include "drive/driver.h"
#include "menus/achievements/achievement_manager.h"
#include "menus/achievements/achievement_table.h"
#include "menus/upgrades/kitchen_shop.h"
#include "platform/platform.h"
#include "player/shopping.h"

#include <iostream>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

// Limits the attempts at one level, so that the campaign moves on even without the key.
constexpr int kMostAttempts = 8;
/// Well past the longest level. Only a tutorial that waits for an idle player lasts so long.
constexpr double kIdleLimitSeconds = 240, kLimitSeconds = 900;

/// Days pass in seconds here, and their reminders must not reach the desktop.
void InstallQuietServices(Run& run, Platform& platform) {
  struct NoNotifications : Notifications {
    void Schedule(const LocalNotification&) override {}
  };
  InstallDesktopServices(run, platform);
  // Comes after the desktop services so that this is the one left in place.
  platform.notifications = std::make_unique<NoNotifications>();
}

KitchenShop ShopOf(Run& run, int restaurant) {
  run.Shared<GameData>().GetProductPrice(restaurant);
  return {run, restaurant, run.Prefs().GetInt(keys::HighestLevelUnlocked)};
}

// Achievements are collected first, so that their gems can be spent in the same visit. NextUpgrade
// is asked again after each purchase, because the money and the levels have changed.
void CollectAndSpend(Run& run, int restaurant) {
  for (int id = 1; id <= kAchievementCount; ++id) run.Instance<AchievementManager>()->Collect(id);
  while (const std::optional<int> item = NextUpgrade(run, restaurant))
    ShopOf(run, restaurant).UnlockSelectedItem(*item);
}

// Levels start at 1, so only those above the first count as bought. The result is 0 for an
// untouched kitchen and 1 when everything on offer is at its top level.
float KitchenShare(Run& run, int restaurant) {
  const KitchenShop shop = ShopOf(run, restaurant);
  int bought = 0, offered = 0;
  for (int id = 0; !KitchenShop::IsProduct(id); ++id) {
    if (!shop.IsOffered(id)) continue;
    bought += shop.Level(id) - 1;
    offered += kTopUpgradeLevel - 1;
  }
  return float(bought) / float(offered);
}

void CopySave(const SaveStore& from, SaveStore& to) {
  // Loops over a copy of the map, so that deleting keys cannot disturb the loop. Without the
  // deletions, an upgrade bought in an earlier trial would survive into this one.
  for (const auto& [key, value] : StringMap<SavedValue>(to.All())) {
    if (!from.Has(key)) to.Delete(key);
  }
  for (const auto& [key, value] : from.All()) to.Set(key, value);
}

// Takes upgrades away by deleting their keys for this restaurant, or adds them by shopping with a
// full purse. NoUpgrades falls through, so it loses the price upgrades as well.
void Refit(Run& run, int restaurant, Trial::Kitchen kitchen) {
  SaveStore& prefs = run.Prefs();
  const auto forget = [&](const auto& table) {
    for (const std::string_view key : table.at(restaurant)) prefs.Delete(key);
  };
  switch (kitchen) {
  case Trial::Kitchen::AsBought: return;
  case Trial::Kitchen::NoUpgrades:
    forget(keys::mainIngredientsMaxCounts);
    forget(keys::drinksMaxCounts);
    forget(keys::NewSideOrderMaxCounts);
    forget(keys::CookingTimeUpgrade);
    [[fallthrough]];
  case Trial::Kitchen::NoPriceUpgrades:
    forget(keys::ProductUpgradeLevel);
    forget(keys::ProductUpgradePrices);
    return;
  case Trial::Kitchen::AllUpgrades:
    // Must be set before shopping, since ShopOf reads it to open the shop.
    prefs.SetInt(keys::HighestLevelUnlocked, kCampaignLevels);
    for (const std::string_view purse : {keys::coinsCount, keys::diamondsCount}) prefs.SetInt(purse, 1'000'000);
    return CollectAndSpend(run, restaurant);
  }
}

class Campaign {
public:
  // The two games get separate folders, so their saves never mix, and ~seed always differs from
  // seed.
  Campaign(std::uint64_t seed, const std::filesystem::path& folder)
      : seed_(seed), campaign_({{.dataFolder = folder / "campaign"}, seed, InstallQuietServices}),
        copy_({{.dataFolder = folder / "copy"}, ~seed, InstallQuietServices}) {
    campaign_.Wait(1);
    copy_.Wait(1);
  }

  void Shop(int level) { CollectAndSpend(campaign_.CurrentRun(), RestaurantOfLevel(level)); }

  // Returns the first attempt even when it fails. Up to seven more follow just to win the key that
  // the campaign needs.
  Play PlayForKey(int level) {
    const Play first = PlayOn(campaign_, level, kFirstPlay);
    for (int attempt = 1; attempt < kMostAttempts && !HasLevelKey(campaign_.CurrentRun().Prefs(), level); ++attempt) {
      PlayOn(campaign_, level, kFirstPlay);
    }
    return first;
  }

  Play PlayCopy(int level, int trial) {
    CopySave(campaign_.CurrentRun().Prefs(), copy_.CurrentRun().Prefs());
    // Follows the copying, which would otherwise undo it.
    Refit(copy_.CurrentRun(), RestaurantOfLevel(level), kTrials[trial].kitchen);
    return PlayOn(copy_, level, trial);
  }

private:
  Play PlayOn(Driver& driver, int level, int trial) {
    Run& run = driver.CurrentRun();
    const int restaurant = RestaurantOfLevel(level);
    // The list may already hold faults of earlier plays; those from this index on belong to this
    // one.
    const std::size_t faultsBefore = run.faults.List().size();
    driver.OpenLevel(restaurant, LocalLevelIndex(restaurant, level));

    const GameData& data = run.Shared<GameData>();
    const Pace pace = kTrials[trial].pace;
    Play play{seed_, level, trial, data.mode.at(0), data.RequiredStarsForMedal, data.time};
    play.kitchenShare = KitchenShare(run, restaurant);
    const std::optional<LevelOutcome> outcome =
        TestPlayer(driver, pace).Play(pace.cooks ? kLimitSeconds : kIdleLimitSeconds);
    play.outcome = outcome.value_or(LevelOutcome{});
    // Reported before the loop below, so that it is printed and counted with the others.
    if (!outcome && pace.cooks) run.faults.Report(Key("The game is stuck in level ", level + 1));

    for (std::size_t fault = faultsBefore; fault < run.faults.List().size(); ++fault, ++play.faults) {
      std::cerr << "\nFault with seed " << seed_ << " (" << kTrials[trial].name << "): " << run.faults.List()[fault]
                << '\n';
    }
    return play;
  }

  std::uint64_t seed_;
  Driver campaign_, copy_;
};

} // namespace

void MeasureCampaign(std::uint64_t seed, const std::vector<int>& trials, const std::filesystem::path& folder,
                     const std::function<void(const Play&)>& report) {
  Campaign campaign(seed, folder);
  for (int level = 0; level < kCampaignLevels; ++level) {
    const auto playCopies = [&](bool replays) {
      for (const int trial : trials) {
        // The first play is left out here because PlayForKey reports it. Replays wait until that
        // has been played, so that they start from a save which has already been through the
        // level.
        if (trial != kFirstPlay && kTrials[trial].isReplay == replays) report(campaign.PlayCopy(level, trial));
      }
    };
    campaign.Shop(level);
    playCopies(false);
    report(campaign.PlayForKey(level));
    playCopies(true);
  }
}

} // namespace zestova
