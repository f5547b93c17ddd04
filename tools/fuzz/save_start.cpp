// The save's start from whatever a game, a crash or a hand left in the data folder: the save, its last good copy,
// SQLite's log and its rollback journal of the game as it was, and a save written whole but not yet renamed. A start
// either stops with a line for the player or gives a save that takes a commit, which the next start finds as it was
// left. Whatever it sets aside
// (`save.damaged-N.db`, `save.carried-N.db`, a log or journal beside them) is byte for byte a file that was there,
// and a start that set a damaged save aside owes the player its notice. No row that SQLite itself plays from the
// save and its log (a journal that names another database aside) is lost without the notice.
//
// An input holds the five files in that order, packed as save_files/packed.h says, and is mutated by what knows
// their fields. Seeds: the folder of a player in the middle of the campaign, written by the game, as a quit and a
// crash after a level leave it, and as damage leaves it; and as the game of then left it after a visit, killed,
// quit, in a transaction and after one.
#include "data/shared_preferences.h"
#include "engine/core/files.h"
#include "engine/save/older_save.h"
#include "engine/save/prefs_database.h"
#include "engine/save/save_errors.h"
#include "engine/save/save_file.h"
#include "engine/save/save_image.h"
#include "engine/save/save_store.h"
#include "fuzz.h"
#include "player/progress.h"
#include "save_files/older_files.h"
#include "save_files/packed.h"

#include <array>
#include <fstream>

using namespace zestova;
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 5> kFiles = {"save.db", "save.last-good.db", "save.db-wal", "save.db-journal",
                                                    "save.db.new"};
enum File { kSave, kCopy, kLog, kJournal, kNew };
const std::vector<fuzz::FileKind> kKinds = {fuzz::FileKind::Save, fuzz::FileKind::Save, fuzz::FileKind::Log,
                                            fuzz::FileKind::Journal, fuzz::FileKind::Save};
constexpr std::string_view kMark = "fuzzMark";

void Lay(const fuzz::Packed& files, const fs::path& folder) {
  for (std::size_t file = 0; file < kFiles.size(); ++file)
    if (files[file])
      std::ofstream(folder / kFiles[file], std::ios::binary)
          .write(files[file]->data(), std::streamsize(files[file]->size()));
}

const SavedValue* Find(const StringMap<SavedValue>& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

std::optional<SavedValue> Owed(const StringMap<SavedValue>& values) {
  const SavedValue* owed = Find(values, kNoticeOwed);
  return owed ? std::optional(*owed) : std::nullopt;
}

/// Every file that the start set aside, under the names that it gives them, is one that was laid.
void CheckSetAside(const fs::path& folder, const fuzz::Packed& laid) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("save.damaged-") && !name.starts_with("save.carried-")) continue;
    const std::optional<std::string> kept = ReadFile(entry.path());
    if (!kept) fuzz::Fail("The start set aside what cannot be read back: " + name);
    bool found = false;
    for (const std::optional<std::string>& file : laid) found = found || (file && *file == *kept);
    if (!found) fuzz::Fail("The start set aside bytes that were never laid: " + name);
  }
}

/// What SQLite itself plays of the save, its log and its journal as they were laid. Beside a save written whole
/// and not yet renamed, which only a game that had carried such a save over can have written, they are not the
/// player's last word.
std::optional<StringMap<SavedValue>> PlayedBySqlite(const fuzz::Packed& laid) {
  if (!laid[kSave] || laid[kNew]) return std::nullopt;
  return fuzz::PlayedBySqlite({*laid[kSave], laid[kLog], laid[kJournal]});
}

/// Whether the start gave what the new save laid holds: a commit that a kill cut before its rename, which takes a
/// damaged save's place with nothing lost, and so with no notice.
bool TookTheNewSave(const fuzz::Packed& laid, const StringMap<SavedValue>& values) {
  if (!laid[kNew]) return false;
  try {
    StringMap<SavedValue> held = ReadSaveImage(*laid[kNew]).values;
    held.erase(std::string(kCheckKey));
    return held == values;
  } catch (const SaveDamage&) {
    return false;
  }
}

fuzz::Packed Taken(const fs::path& folder, std::initializer_list<File> files) {
  fuzz::Packed found(kFiles.size());
  for (const File file : files) found[file] = ReadFile(folder / kFiles[file]).value();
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
  StringMap<SavedValue> earlier, visit;
  {
    SaveFile file(folder);
    SaveStore prefs(&file);
    WriteProgress(prefs, 14, {9});
    prefs.SetInt(SharedPreferences::coinsCount, 2380);
    prefs.SetInt(SharedPreferences::diamondsCount, 45);
    prefs.Commit();
    earlier = prefs.All();
  }
  fuzz::Packed killed;
  {
    // The copy of the last visit, and a level won since: its frames wait in the log, if the save keeps one.
    SaveFile file(folder);
    SaveStore prefs(&file);
    prefs.Add(SharedPreferences::coinsCount, 340);
    WriteProgress(prefs, 15, {9});
    prefs.Commit();
    for (const auto& [key, value] : prefs.All())
      if (const SavedValue* was = Find(earlier, key); !was || *was != value) visit.emplace(key, value);
    killed = Taken(folder, {kSave, kCopy});
    killed[kLog] = ReadFile(folder / kFiles[kLog]);
  }
  const fuzz::Packed quit = Taken(folder, {kSave, kCopy});

  fuzz::Packed damaged = quit;
  damaged[kSave]->resize(damaged[kSave]->size() / 2);
  fuzz::Packed noCopy = damaged;
  noCopy[kCopy].reset();
  fuzz::Packed emptyCopy = damaged;
  emptyCopy[kCopy] = "";
  fuzz::Packed foreignJournal = quit;
  foreignJournal[kJournal] = JournalNamingAnother();
  fuzz::Packed copyAlone(kFiles.size());
  copyAlone[kCopy] = quit[kCopy];
  fuzz::Packed notRenamed = quit;
  notRenamed[kNew] = quit[kSave];
  fuzz::Packed newBesideDamaged = damaged;
  newBesideDamaged[kNew] = quit[kSave];

  // The game of then, which kept a log or a journal beside its save.
  const fuzz::OlderFolders older = fuzz::MakeOlderFolders(earlier, visit);
  const auto then = [&](const OlderSaveFiles& files, bool withCopy) {
    return fuzz::Pack({files.save, withCopy ? quit[kCopy] : std::nullopt, files.log, files.journal, std::nullopt});
  };
  return {fuzz::Pack(killed),
          fuzz::Pack(quit),
          fuzz::Pack(damaged),
          fuzz::Pack(noCopy),
          fuzz::Pack(emptyCopy),
          fuzz::Pack(foreignJournal),
          fuzz::Pack(copyAlone),
          fuzz::Pack(notRenamed),
          fuzz::Pack(newBesideDamaged),
          then(older.killed, true),
          then(older.killed, false),
          then(older.begunAgain, true),
          then(older.interrupted, true),
          then(older.committed, false)};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv, Seeds());
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return fuzz::MutatePacked(data, size, maxSize, seed, kKinds);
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
  const fuzz::Packed laid = fuzz::Unpack(fuzz::Text(data, size), kFiles.size());
  Lay(laid, folder);
  const SavedValue mark = int(size);
  const std::optional<StringMap<SavedValue>> played = PlayedBySqlite(laid);

  std::optional<SavedValue> owed;
  try {
    SaveFile file(folder);
    const StringMap<SavedValue> values = file.Load();
    owed = Owed(values);
    CheckSetAside(folder, laid);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().starts_with("save.damaged-") && !owed && !TookTheNewSave(laid, values))
        fuzz::Fail("The start set a damaged save aside and owes no notice");
    if (played && !owed)
      for (const auto& [key, value] : *played)
        // The check of a save written whole is the store's own, never handed to the game.
        if (const SavedValue* kept = Find(values, key);
            key != kNoticeOwed && key != kCheckKey && (!kept || *kept != value))
          fuzz::Fail("The start dropped a committed row of the save or its log without the notice: " + key);
    if (!file.Commit({{std::string(kMark), mark}})) fuzz::Fail("The save that the start gave takes no commit");
  } catch (const SaveDamage& damage) {
    fuzz::Fail(std::string("Damage escaped the start: ") + damage.what());
  } catch (const SaveReadError& error) {
    fuzz::Fail(std::string("The start could not read a folder that it may read: ") + error.what());
  } catch (const std::runtime_error& line) {
    // A line for the player: the folder cannot take a save, or a file of it cannot be read.
    if (!std::string_view(line.what()).starts_with("The game cannot ")) throw;
    return 0;
  }

  // What the game left, the next start takes as it is.
  try {
    SaveFile file(folder);
    const StringMap<SavedValue> values = file.Load();
    if (Owed(values) != owed) fuzz::Fail("The next start found the save in another condition");
    const SavedValue* kept = Find(values, kMark);
    if (!kept || *kept != mark) fuzz::Fail("The next start lost what was committed");
  } catch (const std::runtime_error& line) {
    fuzz::Fail(std::string("The next start stopped: ") + line.what());
  }
  return 0;
}
