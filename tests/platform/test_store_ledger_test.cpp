#include "engine/core/wall_clock.h"
#include "engine/save/save_store.h"
#include "engine/scene/run.h"
#include "platform/desktop/store/ledger.h"
#include "platform/desktop/store/test_store.h"
#include "support/journey.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zestova {
namespace {

constexpr const char* kGems = "com.zestova.kitchen.60gems";

/// A save whose commits go through at once and reach the disk only when the test says so. A power cut leaves what
/// had reached it.
struct HeldBackSave final : SaveMedium {
  StringMap<SavedValue> values, synced;
  std::uint64_t generation = 0, syncedGeneration = 0;

  StringMap<SavedValue> Load() override { return values; }
  Written Commit(const std::vector<SaveChange>& changes) override {
    for (const SaveChange& change : changes) {
      if (change.value)
        values.insert_or_assign(change.key, *change.value);
      else
        values.erase(change.key);
    }
    ++generation;
    return {};
  }
  std::uint64_t Generation() const override { return generation; }
  std::uint64_t SyncedGeneration() const override { return syncedGeneration; }

  void Sync() {
    synced = values;
    syncedGeneration = generation;
  }
  void CutThePower() {
    values = synced;
    generation = syncedGeneration;
  }
};

/// A run of the test store on that save, whose grants are marked as the game marks them: a transaction granted once.
struct StoreRun {
  StoreRun(HeldBackSave& save, const std::filesystem::path& ledger)
      : run({.clock = clock, .save = &save}), store(run, ledger) {
    store.purchased.Connect(run.RunLong(), [this](const StorePurchase& purchase) {
      const std::string mark = "Granted:" + purchase.transactionId;
      if (run.Prefs().Flag(mark)) return;
      run.Prefs().SetFlag(mark, true);
      run.Prefs().Add("gems", 60);
      run.Prefs().Commit();
    });
    store.Initialize({{kGems, true}});
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) run.Step(1.f / 60);
  }

  VirtualClock clock{DateTime()};
  Run run;
  TestStore store;
};

TEST(TestStoreLedger, ForgetsAPurchaseOnlyOnceItsGrantIsOnTheDisk) {
  const TempFolder folder;
  const std::filesystem::path ledger = folder / "purchases.json";
  ASSERT_TRUE(Ledger(ledger).Record(kGems)) << "a purchase confirmed, the game ended before its delivery";
  HeldBackSave save;
  {
    StoreRun game(save, ledger);
    game.Frames(30);
    EXPECT_EQ(game.run.Prefs().GetInt("gems"), 60);
    EXPECT_EQ(Ledger(ledger).Entries().size(), 1u) << "forgotten before its grant was synced";
  }
  // The power goes: the grant is lost, the ledger delivers it again, and it is granted once.
  save.CutThePower();
  {
    StoreRun game(save, ledger);
    game.Frames(30);
    EXPECT_EQ(game.run.Prefs().GetInt("gems"), 60);
    EXPECT_EQ(Ledger(ledger).Entries().size(), 1u);
    save.Sync();
    game.Frames(2);
    EXPECT_EQ(Ledger(ledger).Entries().size(), 0u) << "kept after its grant was synced";
  }
}

TEST(TestStoreLedger, APurchaseDeliveredAgainAfterItsGrantReachedTheDiskIsNotGrantedTwice) {
  const TempFolder folder;
  const std::filesystem::path ledger = folder / "purchases.json";
  ASSERT_TRUE(Ledger(ledger).Record(kGems));
  HeldBackSave save;
  {
    StoreRun game(save, ledger);
    game.Frames(30);
    // Synced, and the power goes before the ledger could be written.
    save.Sync();
  }
  save.CutThePower();
  StoreRun game(save, ledger);
  game.Frames(30);
  EXPECT_EQ(game.run.Prefs().GetInt("gems"), 60);
  EXPECT_EQ(Ledger(ledger).Entries().size(), 0u);
}

/// The game itself, whose save holds the grant of a purchase that the ledger lists still: the power went after the
/// grant was synced and before the ledger forgot it.
struct RedeliveredPurchase : Journey {
  RedeliveredPurchase() { desktopServices = true; }
};

TEST_F(RedeliveredPurchase, WhoseGrantTheSaveHoldsIsNotGrantedAgain) {
  Ledger ledger(DataFolder() / "purchases.json");
  ASSERT_TRUE(ledger.Record(kGems));
  const std::string transaction = ledger.Entries().back().transactionId;
  Prefs().SetFlag("GrantedTransaction:" + transaction, true);
  Prefs().SetInt("diamondsCount", 60);
  OpenEmptyScreen();
  Wait(1);
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 60);
  Quit();
  EXPECT_TRUE(Ledger(DataFolder() / "purchases.json").Entries().empty());
}

TEST_F(RedeliveredPurchase, GrantedJustBeforeAQuitIsForgottenOnceTheQuitSyncedIt) {
  ASSERT_TRUE(Ledger(DataFolder() / "purchases.json").Record(kGems));
  OpenEmptyScreen();
  // The quit comes in the frame after the grant, well before the save's worker would sync it by itself.
  WaitUntil([&] { return Prefs().GetInt("diamondsCount") == 60; });
  Quit();
  EXPECT_TRUE(Ledger(DataFolder() / "purchases.json").Entries().empty());
  OpenEmptyScreen();
  Wait(0.5);
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 60);
}

} // namespace
} // namespace zestova
