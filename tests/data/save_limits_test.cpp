#include "data/campaign/progression.h"
#include "data/campaign/save_limits.h"
#include "engine/save/save_file.h"
#include "support/debug_log.h"
#include "support/journey.h"

#include <climits>
#include <gmock/gmock.h>
#include <sqlite3.h>

namespace zestova {
namespace {

using SaveLimits = Journey;

TEST_F(SaveLimits, ALevelCanBeWonOnASaveWithAbsurdUpgrades) {
  Prefs().SetInt("r1MainP", INT_MAX);
  Prefs().SetInt("r1mainIng1", -5);
  Prefs().SetInt("r1mainIng3", 0);
  Prefs().SetInt("r1drink", 99);
  Prefs().SetFloat("r1item1", -3e38f);
  Prefs().SetInt("coinsCount", INT_MIN);
  Prefs().SetInt("diamondsCount", 7);
  Level(1, 1);
  const LevelOutcome outcome = Autoplay();
  EXPECT_TRUE(outcome.won);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), outcome.coins);
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 7);
}

TEST_F(SaveLimits, AKitchenWhoseCountsWereTunedToZeroStillHasAWareAndAGlass) {
  Launch();
  for (const char* count : {"r1mainIng3", "r1drink"}) Prefs().SetInt(count, 0);
  Level(1, 1);
  EXPECT_TRUE(Autoplay().won);
}

/// A number stored by hand past what the game counts to is read whole, and then limited like any other out of range,
/// never cut to its lowest 32 bits.
TEST(StoredNumbers, PastThirtyTwoBitsAreReadWholeAndLimited) {
  const struct {
    const char* key;
    const char* stored;
    int reads;
  } cases[] = {
      {"coinsCount", "4294967396", INT_MAX},      // 2^32 + 100
      {"diamondsCount", "2147483648", INT_MAX},   // 2^31
      {"Keys", "4294967297", kCampaignLevels},    // 2^32 + 1
      {"HighestUnlockedLevel", "-4294967295", 0}, // -(2^32) + 1
  };
  // A save written by hand, as the game wrote them before its saves were written whole: no check guards it.
  const TempFolder folder;
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &connection), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(connection, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  for (const auto& [key, stored, reads] : cases) {
    const std::string sql = fmt::format("REPLACE INTO prefs VALUES ('{}', {})", key, stored);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // Far past what a float holds.
  EXPECT_EQ(sqlite3_exec(connection, "REPLACE INTO prefs VALUES ('r1item1', 1e300)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(connection);

  std::optional<SaveFile> file;
  std::optional<SaveStore> prefs;
  const std::string log = DebugLogOf([&] {
    file.emplace(folder.Path());
    prefs.emplace(&*file);
    EnforceSaveLimits(*prefs);
  });
  for (const auto& [key, stored, reads] : cases) {
    SCOPED_TRACE(key);
    EXPECT_EQ(prefs->GetInt(key), reads);
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("The save holds {} under {},", stored, key)));
  }
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("holds -2147483648")));
  EXPECT_THAT(log, testing::HasSubstr("The save holds 1e+300 under r1item1,"));
  EXPECT_EQ(prefs->GetFloat("r1item1"), 3);
  EXPECT_THAT(log, testing::HasSubstr(
                       fmt::format("2147483647 under Keys is out of its range, and is set to {}", kCampaignLevels)));
}

} // namespace
} // namespace zestova
