// The save's start from whatever a game, a crash or a hand left in the data folder: the save, its last good copy,
// SQLite's log and its rollback journal. A start either stops with a line for the player or gives a save that takes a
// commit, which the next start finds; a start that set a damaged save aside owes the player its notice.
//
// An input holds the four files in that order, each as a length of four bytes (least significant first) and as many
// bytes as that, or as are left. A length of kAbsent, or the end of the input, leaves the file out.
// Seeds: the folder of a player in the middle of the campaign, written by the game, as a quit and a crash after a
// level leave it, and as damage leaves it.
#include "data/shared_preferences.h"
#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "engine/save/save_store.h"
#include "fuzz.h"
#include "player/progress.h"

#include <array>
#include <fstream>

using namespace zestova;
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 4> kFiles = {"save.db", "save.last-good.db", "save.db-wal", "save.db-journal"};
enum File { kSave, kCopy, kLog, kJournal };
using Folder = std::array<std::optional<std::string>, kFiles.size()>;
constexpr std::uint32_t kAbsent = 0xffffffff;
constexpr std::string_view kMark = "fuzzMark";

std::string Pack(const Folder& folder) {
  std::string input;
  for (const std::optional<std::string>& file : folder) {
    const std::uint32_t length = file ? std::uint32_t(file->size()) : kAbsent;
    for (int shift = 0; shift < 32; shift += 8) input += char(length >> shift & 0xff);
    if (file) input += *file;
  }
  return input;
}

void Lay(std::string_view input, const fs::path& folder) {
  for (const std::string_view name : kFiles) {
    if (input.size() < 4) return;
    std::uint32_t length = 0;
    for (int at = 0; at < 4; ++at) length |= std::uint32_t(std::uint8_t(input[at])) << (8 * at);
    input.remove_prefix(4);
    if (length == kAbsent) continue;
    const std::string_view bytes = input.substr(0, length);
    input.remove_prefix(bytes.size());
    std::ofstream(folder / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
}

bool SetAsideADamagedSave(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("save.damaged-")) return true;
  return false;
}

const SavedValue* Find(const StringMap<SavedValue>& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

Folder Taken(const fs::path& folder, std::initializer_list<File> files) {
  Folder found;
  for (const File file : files) found[file] = ReadFile(folder / kFiles[file]);
  return found;
}

/// A rollback journal with nothing to play back that ends by naming a super-journal, as no save of the game's has.
std::string JournalNamingAnother() {
  std::string journal("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
  journal.resize(512, '\0');
  const std::string name = "save.db-mj0";
  journal += std::string(4, '\0') + name + std::string("\0\0\0", 3) + char(name.size()) + std::string(4, '\0');
  return journal + journal.substr(0, 8);
}

std::vector<std::string> Seeds() {
  const fs::path folder = fuzz::Fresh() / "played";
  {
    SaveFile file(folder);
    SaveStore prefs(&file);
    WriteProgress(prefs, 14, {9});
    prefs.SetInt(SharedPreferences::coinsCount, 2380);
    prefs.SetInt(SharedPreferences::diamondsCount, 45);
    prefs.Commit();
  }
  Folder killed;
  {
    // The copy of the last visit, and a level won since: its frames wait in the log.
    SaveFile file(folder);
    SaveStore prefs(&file);
    prefs.Add(SharedPreferences::coinsCount, 340);
    WriteProgress(prefs, 15, {9});
    prefs.Commit();
    killed = Taken(folder, {kSave, kCopy, kLog});
  }
  const Folder quit = Taken(folder, {kSave, kCopy});

  Folder damaged = quit;
  damaged[kSave]->resize(damaged[kSave]->size() / 2);
  Folder damagedWithLog = killed;
  damagedWithLog[kSave] = damaged[kSave];
  Folder noCopy = damaged;
  noCopy[kCopy].reset();
  Folder emptyCopy = damaged;
  emptyCopy[kCopy] = "";
  Folder foreignJournal = quit;
  foreignJournal[kJournal] = JournalNamingAnother();
  Folder copyAlone;
  copyAlone[kCopy] = quit[kCopy];
  return {Pack(killed), Pack(quit),      Pack(damaged),        Pack(damagedWithLog),
          Pack(noCopy), Pack(emptyCopy), Pack(foreignJournal), Pack(copyAlone)};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv, Seeds());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = fuzz::Fresh() / "data";
  fs::create_directory(folder);
  const struct Cleared {
    const fs::path& folder;
    ~Cleared() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } cleared{folder};
  Lay(fuzz::Text(data, size), folder);
  const SavedValue mark = int(size);

  SaveFile::Condition found;
  try {
    SaveFile file(folder);
    found = file.FoundCondition();
    const StringMap<SavedValue> values = file.Load();
    const SavedValue* owed = Find(values, SaveFile::kNoticeOwed);
    if (found != SaveFile::Condition::Sound && (!owed || *owed != SavedValue(int(found))))
      fuzz::Fail("The start owes a notice that its save does not hold");
    if (SetAsideADamagedSave(folder) && found == SaveFile::Condition::Sound)
      fuzz::Fail("The start set a damaged save aside and owes no notice");
    if (!file.Commit({{std::string(kMark), mark}})) fuzz::Fail("The save that the start gave takes no commit");
  } catch (const std::runtime_error& line) {
    // A line for the player: the folder cannot take a save, or a file of it cannot be read.
    if (!std::string_view(line.what()).starts_with("The game cannot ")) throw;
    return 0;
  }

  // What the game left, the next start takes as it is.
  try {
    SaveFile file(folder);
    if (file.FoundCondition() != found) fuzz::Fail("The next start found the save in another condition");
    const StringMap<SavedValue> values = file.Load();
    const SavedValue* kept = Find(values, kMark);
    if (!kept || *kept != mark) fuzz::Fail("The next start lost what was committed");
  } catch (const std::runtime_error& line) {
    fuzz::Fail(std::string("The next start stopped: ") + line.what());
  }
  return 0;
}
