// Saves of the game as it was before its saves were written whole: SQLite's own files, a log or a rollback journal
// beside them, made here by SQLite as the game of then made them, and damaged as disks and kills damage them.
#include "engine/save/older_save.h"

#include "engine/save/save_errors.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <sstream>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using Values = StringMap<SavedValue>;

constexpr std::size_t kPage = 4096, kFrame = 24 + kPage, kLogHeader = 32;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

/// SQLite's files as the game of then kept them: the save's table, written by one connection in the log's mode, the
/// log checkpointed only when asked. Its bytes are taken while the connection holds them, as a kill finds them.
class OldGame {
public:
  explicit OldGame(const char* mode = "WAL") {
    sqlite3* opened = nullptr;
    sqlite3_open((folder_ / "save.db").c_str(), &opened);
    connection_.reset(opened);
    Run(fmt::format("PRAGMA journal_mode = {}; PRAGMA wal_autocheckpoint = 0;"
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                    mode));
  }

  void Run(const std::string& sql) { ASSERT_EQ(sqlite3_exec(connection_.get(), sql.c_str(), 0, 0, 0), SQLITE_OK); }

  /// One transaction, as a frame of the game commits it.
  void Visit(const Values& changes, Values& values) {
    std::string sql = "BEGIN;";
    for (const auto& [key, value] : changes) {
      sql += fmt::format("REPLACE INTO prefs VALUES ('{}', ", key);
      sql += std::visit([](const auto& held) { return Literal(held); }, value) + ");";
      values.insert_or_assign(key, value);
    }
    Run(sql + "COMMIT");
  }

  OlderSaveFiles Files() const {
    OlderSaveFiles files{Bytes(folder_ / "save.db"), std::nullopt, std::nullopt};
    if (fs::exists(folder_ / "save.db-wal")) files.log = Bytes(folder_ / "save.db-wal");
    if (fs::exists(folder_ / "save.db-journal")) files.journal = Bytes(folder_ / "save.db-journal");
    return files;
  }

private:
  static std::string Literal(int value) { return std::to_string(value); }
  static std::string Literal(float value) { return fmt::format("{:.9g}e0", value); }
  static std::string Literal(const std::string& value) { return "'" + value + "'"; }

  struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  };
  TempFolder folder_;
  std::unique_ptr<sqlite3, Closer> connection_;
};

/// Rows enough for some pages, so that a visit that changes some of each writes a frame for each of them.
Values ManyRows(std::string_view tag, int step) {
  Values rows;
  for (int row = 0; row < 400; row += step) rows[fmt::format("level-{:03}", row)] = fmt::format("{:-<60}", tag);
  return rows;
}

/// A player's save: rows in the save itself, then two visits in the log, each of several frames, the last the
/// visit of a killed game. The same again once a checkpoint copied the log into the save, and once a third visit
/// began the log again over the frames of the two.
struct Played {
  Values before, firstVisit, lastVisit, thirdVisit;
  OlderSaveFiles killed, checkpointed, begunAgain;
  /// Where the last visit's frames begin in the log.
  std::size_t lastVisitAt = 0;

  Played() {
    OldGame game;
    Values rows = ManyRows("earned", 1);
    rows["coinsCount"] = 120;
    rows["musicVolume"] = 0.75f;
    game.Visit(rows, before);
    game.Run("PRAGMA wal_checkpoint(TRUNCATE)");
    firstVisit = before;
    rows = ManyRows("first", 40);
    rows["coinsCount"] = 460;
    game.Visit(rows, firstVisit);
    lastVisitAt = game.Files().log->size();
    lastVisit = firstVisit;
    rows = ManyRows("last", 30);
    rows["diamondsCount"] = 45;
    game.Visit(rows, lastVisit);
    killed = game.Files();
    game.Run("PRAGMA wal_checkpoint(PASSIVE)");
    checkpointed = game.Files();
    thirdVisit = lastVisit;
    game.Visit({{"coinsCount", 2380}}, thirdVisit);
    begunAgain = game.Files();
  }
};

const Played& Player() {
  static const Played played;
  return played;
}

std::string Damaged(std::string bytes, const std::function<void(std::string&)>& damage) {
  damage(bytes);
  return bytes;
}

void Flip(std::string& bytes, std::size_t at, int bit = 0x10) {
  bytes[at] = char(bytes[at] ^ bit);
}

struct LogCase {
  const char* name;
  std::function<void(std::string&)> damage;
  /// What the player had: 0 before the two visits, 1 after the first, 2 after the last.
  int visitsKept;
  bool lastVisitLost;
};

std::vector<LogCase> LogCases(const Played& played) {
  const std::size_t lastFrame = played.killed.log->size() - kFrame, lastVisitAt = played.lastVisitAt;
  return {
      {"as a killed game left it", [](std::string&) {}, 2, false},
      {"its last frame torn", [=](std::string& log) { log.resize(lastFrame + 24); }, 1, false},
      {"cut through its last page", [=](std::string& log) { log.resize(lastFrame + 24 + 1000); }, 1, true},
      {"its last visit uncommitted", [=](std::string& log) { log.resize(lastFrame); }, 1, false},
      {"a bit flipped in the first visit", [](std::string& log) { Flip(log, kLogHeader + kFrame + 900); }, 0, true},
      {"a bit flipped in the last commit", [=](std::string& log) { Flip(log, lastFrame + 2000); }, 1, true},
      {"a sum flipped in the last visit", [=](std::string& log) { Flip(log, lastVisitAt + 17); }, 1, true},
      {"a block zeroed", [](std::string& log) { std::fill_n(log.begin() + 2 * kPage, kPage, '\0'); }, 0, true},
      {"a block lost", [](std::string& log) { log.erase(2 * kPage, kPage); }, 0, true},
      {"the end of the first visit and all after it zeroed",
       [=](std::string& log) { std::fill(log.begin() + std::ptrdiff_t(lastVisitAt) - 100, log.end(), '\0'); }, 0, true},
      {"a frame zeroed", [](std::string& log) { std::fill_n(log.begin() + kLogHeader + kFrame, kFrame, '\0'); }, 0,
       true},
      {"its header zeroed", [](std::string& log) { std::fill_n(log.begin(), kLogHeader, '\0'); }, 0, true},
      {"its header damaged", [](std::string& log) { Flip(log, 13); }, 0, true},
      {"its byte order wrong", [](std::string& log) { Flip(log, 3, 1); }, 0, true},
      {"its salt changed", [](std::string& log) { Flip(log, 18, 0x40); }, 0, true},
      {"cut to its header", [](std::string& log) { log.resize(kLogHeader); }, 0, false},
      {"empty", [](std::string& log) { log.clear(); }, 0, false},
  };
}

TEST(OlderSave, KeepsWhatItsLogHoldsAndTellsWhatItCannotRead) {
  const Played& played = Player();
  ASSERT_GE((played.killed.log->size() - played.lastVisitAt) / kFrame, 3u) << "the last visit is of several frames";
  ASSERT_GE(played.lastVisitAt, kLogHeader + 3 * kFrame) << "so is the first";
  const Values* kept[] = {&played.before, &played.firstVisit, &played.lastVisit};
  for (const LogCase& each : LogCases(played)) {
    SCOPED_TRACE(each.name);
    OlderSaveFiles files = played.killed;
    files.log = Damaged(*files.log, each.damage);
    const OlderSave read = ReadOlderSave(files);
    EXPECT_EQ(read.values, *kept[each.visitsKept]);
    EXPECT_EQ(read.lastVisitLost, each.lastVisitLost);
  }
}

TEST(OlderSave, TellsNoLossOfWhatTheSaveHoldsAlready) {
  const Played& played = Player();
  // A checkpoint copied the log into the save; the header that was damaged after it hid nothing.
  OlderSaveFiles checkpointed = played.checkpointed;
  checkpointed.log = Damaged(*checkpointed.log, [](std::string& log) { std::fill_n(log.begin(), kLogHeader, '\0'); });
  const OlderSave read = ReadOlderSave(checkpointed);
  EXPECT_EQ(read.values, played.lastVisit);
  EXPECT_FALSE(read.lastVisitLost);
  // The frames of a log begun again over older ones are of other salts, and copied already.
  ASSERT_GT(played.begunAgain.log->size(), 3 * kFrame);
  const OlderSave again = ReadOlderSave(played.begunAgain);
  EXPECT_EQ(again.values, played.thirdVisit);
  EXPECT_FALSE(again.lastVisitLost);
}

TEST(OlderSave, TellsALossOfWhatTheSaveHeldBeforeTheLogChangedIt) {
  // A first visit's value is changed back by the last, whose page is then as it stands in the save itself; a visit
  // between them is lost, and so is the last with it.
  OldGame game;
  Values before, played;
  game.Visit(ManyRows("earned", 1), before);
  game.Run("PRAGMA wal_checkpoint(TRUNCATE)");
  played = before;
  game.Visit({{"level-000", std::string(60, 'A')}}, played);
  const std::size_t lostAt = game.Files().log->size();
  Values lost = played;
  game.Visit({{"level-399", std::string(60, 'C')}}, lost);
  game.Visit({{"level-000", before["level-000"]}}, lost);
  OlderSaveFiles files = game.Files();
  std::fill_n(files.log->begin() + std::ptrdiff_t(lostAt), kFrame, '\0');
  const OlderSave read = ReadOlderSave(files);
  EXPECT_EQ(read.values, played);
  EXPECT_TRUE(read.lastVisitLost);
}

TEST(OlderSave, ReadsASaveAloneWhateverItsHeadersOddBytes) {
  const Played& played = Player();
  OlderSaveFiles alone{played.checkpointed.save, std::nullopt, std::nullopt};
  EXPECT_EQ(ReadOlderSave(alone).values, played.lastVisit);
  // SQLite refuses these bytes, though every row is sound: the mark, the versions and the shares of a page.
  alone.save = Damaged(alone.save, [](std::string& save) {
    save[0] = 's';
    save[18] = save[19] = 7;
    save[22] = 40;
  });
  EXPECT_EQ(ReadOlderSave(alone).values, played.lastVisit);
  OlderSaveFiles withLog = played.killed;
  withLog.save = Damaged(withLog.save, [](std::string& save) { save[18] = save[19] = 0; });
  EXPECT_EQ(ReadOlderSave(withLog).values, played.lastVisit);
}

TEST(OlderSave, ASaveThatDoesNotCheckIsDamage) {
  const Played& played = Player();
  const std::string& save = played.checkpointed.save;
  OldGame other, emptied("DELETE");
  other.Run("CREATE TABLE extra (x)");
  emptied.Run("DROP TABLE prefs");
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"shorter than its header", save.substr(0, 99)},
      {"cut short", save.substr(0, 2 * kPage + 100)},
      {"a page zeroed", Damaged(save, [](std::string& bytes) { std::fill_n(bytes.begin() + kPage, kPage, '\0'); })},
      {"of another schema", other.Files().save},
      {"with nothing of the game's", emptied.Files().save},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(ReadOlderSave({bytes, std::nullopt, std::nullopt}), SaveDamage);
  }
}

/// A transaction of the game of then, in the journal's mode, that changed more pages than SQLite keeps in memory:
/// some of them stand in the save already, the journal holds them as they were, and the game was killed then.
struct Interrupted {
  Values before;
  OlderSaveFiles files;
  /// The same save once the transaction was rolled back: whole, as it was before.
  OlderSaveFiles rolledBack;

  Interrupted() {
    OldGame game("DELETE");
    Values rows = ManyRows("earned", 1);
    for (int row = 0; row < 2000; ++row) rows[fmt::format("dish-{:04}", row)] = fmt::format("{:-<90}", row);
    game.Visit(rows, before);
    game.Run("PRAGMA cache_size = 10; BEGIN; UPDATE prefs SET value = 'spent'");
    files = game.Files();
    game.Run("ROLLBACK");
    rolledBack = game.Files();
  }
};

const Interrupted& Killed() {
  static const Interrupted interrupted;
  return interrupted;
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int shift = 24, to = 0; shift >= 0; shift -= 8, ++to) bytes[at + to] = char(value >> shift & 0xff);
}

/// Where a journal that SQLite wrote with sectors of 512 bytes keeps its first page, and that page's sum.
constexpr std::size_t kFirstRecord = 512, kFirstSum = kFirstRecord + 4 + kPage;

TEST(OlderSave, RollsBackAJournalThatIsWithinBounds) {
  const Interrupted& killed = Killed();
  ASSERT_TRUE(killed.files.journal);
  ASSERT_NE(killed.files.save, killed.rolledBack.save) << "the transaction stands in the save in part";
  EXPECT_EQ(ReadOlderSave(killed.files).values, killed.before);

  // Neither is the save's to play: one marked played back, one that names a super-journal of several databases.
  OlderSaveFiles played = killed.rolledBack;
  played.journal = Damaged(*killed.files.journal, [](std::string& journal) { std::fill_n(journal.begin(), 28, 0); });
  EXPECT_EQ(ReadOlderSave(played).values, killed.before);
  OlderSaveFiles foreign = killed.rolledBack;
  const std::string name = "/tmp/nothing-of-the-game's";
  std::uint32_t sum = 0;
  for (const char letter : name) sum += std::uint8_t(letter);
  foreign.journal =
      *killed.files.journal + std::string(4, '\0') + name + std::string(8, '\0') + killed.files.journal->substr(0, 8);
  Put32(*foreign.journal, foreign.journal->size() - 16, std::uint32_t(name.size()));
  Put32(*foreign.journal, foreign.journal->size() - 12, sum);
  EXPECT_EQ(ReadOlderSave(foreign).values, killed.before);
}

TEST(OlderSave, AJournalOutOfBoundsIsDamageOfItsSave) {
  const Interrupted& killed = Killed();
  const std::size_t pages = killed.files.save.size() / kPage;
  const std::vector<std::pair<const char*, std::function<void(std::string&)>>> cases = {
      {"its mark damaged", [](std::string& journal) { Flip(journal, 5); }},
      {"cut to its header", [](std::string& journal) { journal.resize(28); }},
      {"cut short", [](std::string& journal) { journal.resize(journal.size() / 2); }},
      {"another page size", [](std::string& journal) { Put32(journal, 24, 1024); }},
      {"a page size of no power of two", [](std::string& journal) { Put32(journal, 24, 4000); }},
      {"no sector size", [](std::string& journal) { Put32(journal, 20, 0); }},
      {"an odd sector size", [](std::string& journal) { Put32(journal, 20, 1000); }},
      {"a sector too large", [](std::string& journal) { Put32(journal, 20, 1 << 17); }},
      {"more pages than it holds", [](std::string& journal) { Put32(journal, 8, 0x7fffffff); }},
      {"a save of 16 TiB", [](std::string& journal) { Put32(journal, 16, 0xffffffff); }},
      {"a save larger than its pages", [=](std::string& journal) { Put32(journal, 16, std::uint32_t(pages + 50)); }},
      {"a page that fails its sum", [](std::string& journal) { Flip(journal, kFirstSum + 3); }},
      {"a page of number 0", [](std::string& journal) { Put32(journal, kFirstRecord, 0); }},
      {"a page beyond any save", [](std::string& journal) { Put32(journal, kFirstRecord, 1u << 30); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    OlderSaveFiles files = killed.files;
    files.journal = Damaged(*files.journal, damage);
    EXPECT_THROW(ReadOlderSave(files), SaveDamage);
  }
}

/// The system's temporary folder, as the reader finds it, is another while this lives.
class TemporaryFolder {
public:
  explicit TemporaryFolder(const fs::path& folder) {
    if (const char* was = std::getenv("TMPDIR")) was_ = was;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolder() {
    if (was_)
      setenv("TMPDIR", was_->c_str(), 1);
    else
      unsetenv("TMPDIR");
  }

private:
  std::optional<std::string> was_;
};

TEST(OlderSave, ItsScratchFolderGoesAndIsNoDamageWhenItCannotBeMadeOrWritten) {
  const OlderSaveFiles& killed = Player().killed;
  const TempFolder scratch;
  {
    const TemporaryFolder temporary(scratch.Path());
    EXPECT_EQ(ReadOlderSave(killed).values, Player().lastVisit);
    EXPECT_THROW(ReadOlderSave({killed.save.substr(0, 3 * kPage), std::nullopt, std::nullopt}), SaveDamage);
    EXPECT_TRUE(fs::is_empty(scratch.Path()));
  }
  const TemporaryFolder gone(scratch / "gone");
  EXPECT_THROW(ReadOlderSave(killed), SaveReadError);

  SmallDisk disk(scratch.Path(), 1 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "A full disk needs a tmpfs of its own: " << disk.Refusal();
  const TemporaryFolder full(scratch.Path());
  // No room for the copies; then room for them, but not for the index that SQLite makes of the log.
  for (const std::size_t room : {std::size_t(0), killed.save.size() + killed.log->size() + kPage}) {
    SCOPED_TRACE(room);
    disk.Fill(room);
    EXPECT_THROW(ReadOlderSave(killed), SaveReadError);
    disk.Free();
    EXPECT_TRUE(fs::is_empty(scratch.Path()));
  }
}

} // namespace
} // namespace zestova
