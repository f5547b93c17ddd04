/*
 * Plays one session of buying gems and boosters, upgrading a kitchen and cooking a level, cuts it
 * short, then reopens the save and balances what is left in it. In the first test a forked child
 * plays until SIGKILL and the parent does the sums, so the two share only the files in the data
 * and notes folders. In the second the session runs in the test's own process, and the disk fills
 * after the shopping.
 */
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "engine/core/files.h"
#include "level/level_state.h"
#include "menus/upgrades/kitchen_shop.h"
#include "platform/pump.h"
#include "support/campaign_journey.h"
#include "support/full_disk.h"
#include "support/process.h"
#include "support/rounds.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace zestova {
namespace {

constexpr int kRestaurant = 1, kLocalLevel = 1, kLevelsWon = 21;
constexpr int kCoins = 5000, kGemsInPack = 60, kBoosterPrice = GameData::GemsRequiredToBuyBoosters[0];

/// A session of shopping and cooking whose accounts must add up however it ends.
struct SuddenEnd : CampaignJourney {
  // The order lets a round choose its stage by remainder: round 7 gives 7 % 5 = 2, kUpgrading.
  enum Stage { kStarting, kShopping, kUpgrading, kCooking, kAfterTheBell, kStages };
  Stage stage = kStarting;
  const TempFolder notes;

  SuddenEnd() { desktopServices = true; }

  /// A new player's save, and a store that owes them nothing: a ledger that still lists the last round's purchases,
  /// whose grants the new save does not hold, would deliver them into it.
  void NewSave() {
    Kill();
    std::filesystem::remove(DataFolder() / "purchases.json");
    Prefs().DeleteAll();
    HaveWon(kLevelsWon);
    Prefs().SetInt("coinsCount", kCoins);
    Kill();
    std::filesystem::remove(notes / "paid");
  }

  void Shop() {
    OpenEmptyScreen();
    Game().Spawn("Store");
    stage = kShopping;
    for (int visit = 0; visit < 2; ++visit) {
      ScrollAndTap("BuyGems1");
      Tap("ConfirmBtn");
      // One byte is appended for each payment, so the file's size is their count. The temporary
      // stream closes within the statement, which hands the byte to the system before a later
      // SIGKILL could lose it.
      std::ofstream(notes / "paid", std::ios::app) << '+';
      WaitUntilGone("TestStore");
      ScrollAndTap("BuyBooster0");
    }
  }

  void UpgradeAndCook() {
    OpenEmptyScreen();
    Shared<Selection>().ChooseRestaurant(kRestaurant);
    Game().Spawn("KitchenUpgrades");
    stage = kUpgrading;
    Tap("Item0");
    Tap("UpgradeBtb");
    Wait(0.5);
    Level(kRestaurant, kLocalLevel);
    stage = kCooking;
    Autoplay();
  }

  [[noreturn]] void PlayUntilKilled(Stage fatal, Random dice) {
    // The larger a stage's number, the rarer the fatal draw at each step, which spreads the kills
    // over long stages as well as short ones.
    constexpr int kUsualFrames[kStages] = {12, 120, 60, 1500, 90};
    try {
      // Set before the first use of Game() here, as the hook below cannot fire until it is
      // connected.
      if (fatal == kStarting) KillIn(dice.Range(0, 20'000));
      PlatformPump::Of(Game()).stepped.Connect(Game().RunLong(), [&] {
        if (stage == kCooking && Shared<LevelState>().gameIsFinished) stage = kAfterTheBell;
        if (stage == fatal && dice.Range(0, kUsualFrames[stage]) == 0) KillIn(dice.Range(0, 500));
      });
      Shop();
      UpgradeAndCook();
      // A session that no draw ended still dies by SIGKILL, the only end the parent accepts.
      raise(SIGKILL);
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
    }
    _exit(EXIT_FAILURE);
  }

  void ExpectAccountsToAddUp() {
    OpenEmptyScreen();
    Wait(0.2);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "save.damaged-1.db"));

    const int packs =
        int(std::ranges::count_if(Prefs().All(), [](auto& kept) { return kept.first.starts_with("Granted"); }));
    const int paid = int(ReadFile(notes / "paid").value_or("").size());
    // The end may come between a payment and the note of it.
    EXPECT_TRUE(packs == paid || packs == paid + 1) << packs << " packs for " << paid << " payments";
    // Gems held and gems spent must make up the packs: two packs and one booster leave 120 less
    // its price, and adding that price gives 120 again.
    EXPECT_EQ(Prefs().GetInt("diamondsCount") + kBoosterPrice * Prefs().GetInt("BurnProofCount"), kGemsInPack * packs);

    Shared<GameData>().InitCoinsForKitchenUpgrade(kRestaurant);
    const bool upgraded = KitchenShop(Game(), kRestaurant, kLevelsWon).Level(kMainPlates) > 1;
    const int spent = upgraded ? Shared<GameData>().CoinsRequiredForKitchenUpgrade1[kMainPlates] : 0;
    const bool won = StoredLevelState(Prefs(), kRestaurant, kLocalLevel) > 0;
    // Without stored stars the coins are exactly 5000 less any upgrade; with them they must
    // differ.
    EXPECT_EQ(Prefs().GetInt("coinsCount") != kCoins - spent, won) << "the level's coins come with its stars";
    EXPECT_EQ(Prefs().GetInt("HighestUnlockedLevel"), kLevelsWon + won);
    EXPECT_EQ(Prefs().GetInt("Keys"), kLevelsWon + HasLevelKey(Prefs(), kLevelsWon));
  }
};

TEST_F(SuddenEnd, AKillLeavesNothingHalfPaidOrHalfGranted) {
  for (int round = 0; round < Rounds(10) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    NewSave();
    const pid_t child = fork();
    if (child == 0) PlayUntilKilled(Stage(round % kStages), Random(round));
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ExpectAccountsToAddUp();
  }
}

TEST_F(SuddenEnd, AFullDiskLosesNothingThatWasStored) {
  Random dice(1);
  for (int round = 0; round < Rounds(3) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    NewSave();
    Shop();
    {
      // Room for none of the log's pages, or for some and a half.
      const FullDisk full(round == 0 ? 0 : dice.Range(0, 150'000));
      PlatformPump::Of(Game()).stepped.Connect(Game().RunLong(), [this] {
        if (Object* notice = Game().FindNamed("SaveFailing")) notice->Destroy();
      });
      UpgradeAndCook();
      // Even rounds quit in good order and odd ones are killed, both while the disk is still full.
      round % 2 == 0 ? void(Quit()) : Kill();
      try {
        Launch();
      } catch (const std::runtime_error& refusal) {
        EXPECT_TRUE(std::string_view(refusal.what()).starts_with("The game cannot save")) << refusal.what();
      }
      Kill();
    }
    ExpectAccountsToAddUp();
    // Both boosters were bought before the disk filled, so neither may be missing.
    EXPECT_EQ(Prefs().GetInt("BurnProofCount"), 2);
  }
}

} // namespace
} // namespace zestova
