// A save of the game as it was before its saves were written whole, with the log or the rollback journal that SQLite
// kept beside it, read as a start reads it: from copies in a scratch folder. The reader gives every row or tells
// damage; a scratch folder that it cannot have is the only other failure, and cannot happen here. Its scratch
// folder goes, whatever it found. Whatever SQLite on its own finds in the same files (a journal that names another
// database aside), the reader finds too, or tells that the last visit was lost.
//
// An input holds the save, its log and its journal, packed as save_files/packed.h says, and is mutated by what
// knows their fields. Seeds: the files of a player in the middle of the campaign as the game of then left them after
// a visit, killed, quit, in a transaction and after one.
#include "engine/save/older_save.h"
#include "data/shared_preferences.h"
#include "engine/save/save_errors.h"
#include "fuzz.h"
#include "player/progress.h"
#include "save_files/older_files.h"
#include "save_files/packed.h"

#include <cmath>
#include <cstdlib>

using namespace zestova;
namespace fs = std::filesystem;

namespace {

const std::vector<fuzz::FileKind> kKinds = {fuzz::FileKind::Save, fuzz::FileKind::Log, fuzz::FileKind::Journal};

fuzz::Packed Packed(const OlderSaveFiles& files) {
  return {files.save, files.log, files.journal};
}

std::vector<std::string> Seeds() {
  SaveStore earlier, later;
  WriteProgress(earlier, 14, {9});
  earlier.SetInt(SharedPreferences::coinsCount, 2380);
  WriteProgress(later, 15, {9});
  later.SetInt(SharedPreferences::coinsCount, 2720);
  StringMap<SavedValue> visit;
  for (const auto& [key, value] : later.All())
    if (const SavedValue* was = earlier.Find(key); !was || *was != value) visit.emplace(key, value);
  const fuzz::OlderFolders made = fuzz::MakeOlderFolders(earlier.All(), visit);
  return {fuzz::Pack(Packed(made.killed)),     fuzz::Pack(Packed(made.checkpointed)),
          fuzz::Pack(Packed(made.begunAgain)), fuzz::Pack(Packed(made.interrupted)),
          fuzz::Pack(Packed(made.committed)),  fuzz::Pack({made.checkpointed.save, std::nullopt, std::nullopt})};
}

/// The system's temporary folder, as the reader finds it, is one of the target's own, to see that nothing stays.
const fs::path& Temporary() {
  static const fs::path folder = [] {
    const fs::path made = fuzz::Scratch() / "temporary";
    fs::create_directories(made);
    setenv("TMPDIR", made.c_str(), 1);
    return made;
  }();
  return folder;
}

bool Same(const SavedValue& one, const SavedValue& other) {
  const float* a = std::get_if<float>(&one);
  const float* b = std::get_if<float>(&other);
  return a && b && std::isnan(*a) && std::isnan(*b) ? true : one == other;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Temporary();
  fuzz::WriteSeedsIfAsked(*argc, *argv, Seeds());
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return fuzz::MutatePacked(data, size, maxSize, seed, kKinds);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Packed packed = fuzz::Unpack(fuzz::Text(data, size), kKinds.size());
  if (!packed[0]) return 0;
  const OlderSaveFiles files{*packed[0], packed[1], packed[2]};
  OlderSave read;
  try {
    read = ReadOlderSave(files);
  } catch (const SaveDamage&) {
    if (!fs::is_empty(Temporary())) fuzz::Fail("The reader left its scratch folder behind at damage");
    return 0;
  } catch (const SaveReadError& error) {
    fuzz::Fail(std::string("The reader could not use its scratch folder: ") + error.what());
  }
  if (!fs::is_empty(Temporary())) fuzz::Fail("The reader left its scratch folder behind");
  if (read.lastVisitLost) return 0;
  if (const std::optional<StringMap<SavedValue>> alone = fuzz::PlayedBySqlite(files))
    for (const auto& [key, value] : *alone) {
      const auto found = read.values.find(key);
      if (found == read.values.end() || !Same(found->second, value))
        fuzz::Fail("SQLite on its own finds a row that the reader dropped without telling");
    }
  return 0;
}
