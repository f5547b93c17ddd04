// The last good copy of the save, read as a start reads it before it takes a damaged save's place, and the save
// made of it with the notice owed. Whatever the copy held, that save reads back whole, holds the notice and takes a
// commit. Seeds: the copies that the game keeps of a new player and of a player in the middle of the campaign.
#include "data/shared_preferences.h"
#include "engine/core/files.h"
#include "engine/save/older_save.h"
#include "engine/save/prefs_database.h"
#include "engine/save/save_errors.h"
#include "engine/save/save_file.h"
#include "engine/save/save_image.h"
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
  const std::string copy(fuzz::Text(data, size));
  SaveImage image;
  try {
    image = IsOlderSave(copy) ? SaveImage{ReadOlderSave({copy}).values, 0} : ReadSaveImage(copy);
  } catch (const SaveDamage&) {
    // How a copy is refused.
    return 0;
  }
  const SaveChange notice{std::string(SaveFile::kNoticeOwed), int(SaveFile::Condition::RestoredFromCopy)};
  std::vector<SaveChange> changes = {notice};
  for (const auto& [key, value] : image.values) changes.push_back({key, value});
  PrefsDatabase save;
  save.Write(changes, std::uint32_t(image.generation + 1));
  const SaveImage restored = ReadSaveImage(save.Bytes());
  const auto owed = restored.values.find(notice.key);
  if (owed == restored.values.end() || owed->second != *notice.value) fuzz::Fail("The restored save owes no notice");
  save.Write({{"fuzzMark", 1}}, std::uint32_t(image.generation + 2));
  if (ReadSaveImage(save.Bytes()).values.size() != restored.values.size() + 1)
    fuzz::Fail("The restored save does not take a commit");
  return 0;
}
