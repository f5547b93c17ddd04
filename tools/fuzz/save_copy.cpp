// The last good copy of the save, read as a start reads it before it takes a damaged save's place, and the
// save made of it with the notice owed. Whatever the copy held, that save opens from the disk as any of the game's
// does, holds the notice and takes a commit. Seeds: the copies that the game keeps of a new player and of a player in
// the middle of the campaign.
#include "data/shared_preferences.h"
#include "engine/core/files.h"
#include "engine/save/last_good_copy.h"
#include "engine/save/save_database.h"
#include "engine/save/save_file.h"
#include "fuzz.h"
#include "player/progress.h"

using namespace zestova;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Seeds() {
  const fs::path folder = fuzz::Fresh() / "played";
  std::vector<std::string> copies;
  for (const int levels : {0, 14}) {
    {
      SaveFile file(folder);
      SaveStore prefs(&file);
      WriteProgress(prefs, levels);
      prefs.SetInt(SharedPreferences::coinsCount, 100 + 170 * levels);
      prefs.Commit();
    }
    // The copy is kept as the next start finds the save.
    const SaveFile file(folder);
    copies.push_back(ReadFile(folder / "save.last-good.db").value());
  }
  return copies;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv, Seeds());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SaveChange notice{std::string(SaveFile::kNoticeOwed), int(SaveFile::Condition::RestoredFromCopy)};
  const fs::path copy = fuzz::Put("save.last-good.db", fuzz::Text(data, size));
  const LastGoodCopy::Restore restored = LastGoodCopy(copy, SaveFile::kLargestSave).Read({notice});
  // Anything else is how a copy is refused.
  if (restored.found != LastGoodCopy::Found::Restored) return 0;
  SaveDatabase save(fuzz::Put("save.db", restored.save), false);
  const StringMap<SavedValue> values = save.ReadAll();
  const auto owed = values.find(notice.key);
  if (owed == values.end() || owed->second != *notice.value) fuzz::Fail("The restored save does not owe its notice");
  save.Write({{"fuzzMark", 1}});
  return 0;
}
