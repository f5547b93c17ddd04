/*
 * Starts a SaveFile on folders laid out in many states and checks which coins it finds, which
 * condition it reports and what it leaves on disk. Whole, Older and Flipped make the bytes, Lay
 * puts them in a temporary folder, and Found looks at the names again once the store and its file
 * are gone. Each case then starts a second time on the same folder, to show that the first start
 * left a whole save and that its condition is still reported.
 */
#include "engine/core/files.h"
#include "engine/save/prefs_database.h"
#include "engine/save/save_errors.h"
#include "engine/save/save_file.h"
#include "engine/save/save_image.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using Condition = SaveFile::Condition;

/// A save written whole, of that many coins and that generation.
std::string Whole(int coins, std::uint32_t generation) {
  PrefsDatabase database;
  database.Write({{"coinsCount", SavedValue(coins)}}, generation);
  return database.Bytes();
}

/// A save of the game as it was before saves were written whole: an SQLite file as it left it, without a log.
std::string Older(int coins) {
  const TempFolder folder;
  sqlite3* connection = nullptr;
  sqlite3_open((folder / "save.db").c_str(), &connection);
  // Nothing here sets SQLite's application id, so the four bytes at 68 stay zero, which is what
  // IsOlderSave looks for.
  sqlite3_exec(connection,
               fmt::format("CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                           "INSERT INTO prefs VALUES ('coinsCount', {})",
                           coins)
                   .c_str(),
               nullptr, nullptr, nullptr);
  // Closed before the file is read, so SQLite is done with it. With its default journal the
  // committed row is in the main file and no log is needed beside it.
  sqlite3_close(connection);
  return ReadFile(folder / "save.db").value();
}

// Flips the lowest bit of the first byte of `in`, so "coinsCount" becomes "boinsCount" and the
// file keeps its length. `in` must occur in the bytes.
std::string Flipped(std::string bytes, std::string_view in) {
  const std::size_t at = bytes.find(in);
  bytes.at(at) = char(bytes[at] ^ 1);
  return bytes;
}

// The coins differ so that a result shows which file it came from. Generations 3 and 2 leave room
// for a new file that is later than the save, at 4, or earlier, at 2.
const std::string kSave = Whole(350, 3), kCopy = Whole(300, 2);

/// How a file is laid: its bytes, or something else in its place.
struct Laid {
  // Used only for the kind Bytes; a pipe and a huge file are made without it.
  std::string bytes;
  enum { Bytes, Pipe, Huge } kind = Bytes;
};

// Returns nothing because the ASSERT macros need a void function. A failed one leaves Lay, not the
// test that called it.
void Lay(const fs::path& file, const Laid& laid) {
  switch (laid.kind) {
  // Opening a pipe that has no writer blocks a plain read, so a start that opened it like a file
  // would hang here.
  case Laid::Pipe: ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); break;
  case Laid::Huge:
    ASSERT_TRUE(ReplaceFile(file, "huge"));
    // Stretched to one byte past the limit, which spares building a string of that size.
    fs::resize_file(file, SaveFile::kLargestSave + 1);
    break;
  case Laid::Bytes: ASSERT_TRUE(ReplaceFile(file, laid.bytes)); break;
  }
}

/// What stands at a name after the start: its bytes, "pipe", "huge", or nothing.
std::optional<std::string> Found(const fs::path& file) {
  struct stat status {};
  // lstat neither opens the file nor follows a link, so a pipe can be recognised without waiting
  // on it. The pipe and the huge file are turned away before ReadFile.
  if (lstat(file.c_str(), &status) != 0) return std::nullopt;
  if (S_ISFIFO(status.st_mode)) return "pipe";
  if (std::size_t(status.st_size) > SaveFile::kLargestSave) return "huge";
  return ReadFile(file);
}

// A new file wins over a sound save by its generation: 4 beats 3, while 2 is dropped. Beside a
// damaged save it wins even with generation 1. Damaged saves and copies are set aside under
// numbered names, so when both are damaged the save takes 1 and the copy 2.
TEST(SaveStart, DecidesEachStateOfTheSaveItsCopyItsNewFileAndAnOlderLog) {
  const std::string older = Older(250);
  const struct {
    const char* what;
    // By file name; a name that is not listed does not exist when the start begins.
    std::map<std::string, Laid> laid;
    // 350 means the save was used, 300 the copy, 400 the new file and 250 the older save; 0 means
    // that none was.
    int coins;
    // Sound also covers a good new file beside a damaged save, and a folder with nothing but an
    // unusable copy. A log alone, or a new file alone that does not check, gives StartedAfresh.
    Condition found;
    /// What stands after the start: bytes, or nothing.
    std::map<std::string, std::optional<std::string>> after;
  } cases[] = {
      {"a new player", {}, 0, Condition::Sound, {{"save.last-good.db", std::nullopt}}},
      {"a save and its copy",
       {{"save.db", {kSave}}, {"save.last-good.db", {kCopy}}},
       350,
       Condition::Sound,
       {{"save.db", kSave}}},
      {"a save missing beside its copy", {{"save.last-good.db", {kCopy}}}, 300, Condition::RestoredFromCopy, {}},
      {"an empty save beside its copy",
       {{"save.db", {""}}, {"save.last-good.db", {kCopy}}},
       300,
       Condition::RestoredFromCopy,
       {{"save.damaged-1.db", ""}}},
      {"a save of one byte",
       {{"save.db", {"x"}}, {"save.last-good.db", {kCopy}}},
       300,
       Condition::RestoredFromCopy,
       {{"save.damaged-1.db", "x"}}},
      {"a save cut short in its header",
       {{"save.db", {kSave.substr(0, 99)}}, {"save.last-good.db", {kCopy}}},
       300,
       Condition::RestoredFromCopy,
       {{"save.damaged-1.db", kSave.substr(0, 99)}}},
      {"a save with a bit flipped in a row",
       {{"save.db", {Flipped(kSave, "coinsCount")}}, {"save.last-good.db", {kCopy}}},
       300,
       Condition::RestoredFromCopy,
       {{"save.damaged-1.db", Flipped(kSave, "coinsCount")}}},
      {"a pipe in place of the save",
       {{"save.db", {"", Laid::Pipe}}, {"save.last-good.db", {kCopy}}},
       300,
       Condition::RestoredFromCopy,
       {{"save.damaged-1.db", "pipe"}}},
      {"a save larger than any",
       {{"save.db", {"", Laid::Huge}}, {"save.last-good.db", {kCopy}}},
       300,
       Condition::RestoredFromCopy,
       {{"save.damaged-1.db", "huge"}}},
      {"a damaged save beside a copy of a few bytes",
       {{"save.db", {"xx"}}, {"save.last-good.db", {"yy"}}},
       0,
       Condition::StartedAfresh,
       {{"save.damaged-1.db", "xx"}, {"save.damaged-2.db", "yy"}}},
      {"a log alone",
       {{"save.db-wal", {"the log"}}},
       0,
       Condition::StartedAfresh,
       {{"save.db-wal", std::nullopt}, {"save.damaged-1.db-wal", "the log"}}},
      {"a later new file",
       {{"save.db", {kSave}}, {"save.db.new", {Whole(400, 4)}}},
       400,
       Condition::Sound,
       {{"save.db.new", std::nullopt}, {"save.db", Whole(400, 4)}}},
      {"an earlier new file",
       {{"save.db", {kSave}}, {"save.db.new", {Whole(340, 2)}}},
       350,
       Condition::Sound,
       {{"save.db.new", std::nullopt}}},
      {"a new file cut short",
       {{"save.db", {kSave}}, {"save.db.new", {Whole(400, 4).substr(0, 4096)}}},
       350,
       Condition::Sound,
       {{"save.db.new", std::nullopt}}},
      {"a new file beside a damaged save",
       {{"save.db", {"xx"}}, {"save.db.new", {Whole(400, 1)}}},
       400,
       Condition::Sound,
       {{"save.damaged-1.db", "xx"}}},
      {"a new file beside no save",
       {{"save.last-good.db", {kCopy}}, {"save.db.new", {Whole(400, 4)}}},
       400,
       Condition::Sound,
       {{"save.db.new", std::nullopt}}},
      {"a pipe in place of the new file",
       {{"save.db", {kSave}}, {"save.db.new", {"", Laid::Pipe}}},
       350,
       Condition::Sound,
       {{"save.db.new", std::nullopt}, {"save.db.new.damaged", "pipe"}}},
      {"a new file larger than any",
       {{"save.db", {kSave}}, {"save.db.new", {"", Laid::Huge}}},
       350,
       Condition::Sound,
       {{"save.db.new", std::nullopt}}},
      {"a new file alone that does not check",
       {{"save.db.new", {"xx"}}},
       0,
       Condition::StartedAfresh,
       {{"save.db.new", std::nullopt}}},
      {"a pipe in place of the copy beside a damaged save",
       {{"save.db", {"xx"}}, {"save.last-good.db", {"", Laid::Pipe}}},
       0,
       Condition::StartedAfresh,
       {{"save.damaged-1.db", "xx"}, {"save.damaged-2.db", "pipe"}}},
      {"a pipe in place of the copy alone", {{"save.last-good.db", {"", Laid::Pipe}}}, 0, Condition::Sound, {}},
      {"a save of the game before saves were written whole",
       {{"save.db", {older}}},
       250,
       Condition::Sound,
       {{"save.carried-1.db", older}}},
      {"an older save beside its log's index, which holds nothing",
       {{"save.db", {older}}, {"save.db-shm", {"the index"}}},
       250,
       Condition::Sound,
       {{"save.carried-1.db", older}, {"save.db-shm", std::nullopt}}},
      {"a pipe in place of an index, which is none of SQLite's",
       {{"save.db", {kSave}}, {"save.db-shm", {"", Laid::Pipe}}},
       350,
       Condition::Sound,
       {{"save.db-shm", "pipe"}, {"save.db-shm.damaged", std::nullopt}}},
      {"a log that a carry left beside a save written whole",
       {{"save.db", {kSave}}, {"save.db-wal", {"carried"}}},
       350,
       Condition::Sound,
       {{"save.db-wal", std::nullopt}, {"save.db-wal.damaged", "carried"}}},
  };
  for (const auto& [what, laid, coins, found, after] : cases) {
    SCOPED_TRACE(what);
    const TempFolder folder;
    for (const auto& [name, file] : laid) Lay(folder / name, file);
    {
      // The store holds a pointer to the file, so it is declared after it and goes first. The
      // block ends both before the folder is examined, so nothing they do on closing comes after
      // the checks.
      SaveFile file(folder.Path());
      SaveStore prefs(&file);
      EXPECT_EQ(prefs.GetInt("coinsCount"), coins);
      EXPECT_EQ(file.FoundCondition(), found);
    }
    // Names that a case does not list are not checked; nullopt demands that nothing stands there.
    for (const auto& [name, bytes] : after) EXPECT_EQ(Found(folder / name), bytes) << name;
    // Whatever the start found, it left a save written whole that the next start finds as it was left.
    const std::optional<std::string> save = ReadFile(folder / "save.db");
    ASSERT_TRUE(save);
    const SaveImage image = ReadSaveImage(*save);
    // A fresh start may hold no such row, which counts as 0 coins, as GetInt gives above.
    EXPECT_EQ(image.values.contains("coinsCount") ? std::get<int>(image.values.at("coinsCount")) : 0, coins);
    SaveFile next(folder.Path());
    EXPECT_EQ(SaveStore(&next).GetInt("coinsCount"), coins);
    // This SaveFile shares only the folder with the first, so the condition must have been kept
    // there. After a restore from the copy, save.db is whole again, yet RestoredFromCopy is still
    // expected.
    EXPECT_EQ(next.FoundCondition(), found) << "the notice is owed until seen";
  }
}

} // namespace
} // namespace zestova
