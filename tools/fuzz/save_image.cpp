// The bytes of a save written whole, read as a start reads them: into memory, read-only, checked row by row. Any
// bytes give the save's values and generation or are damage, and bytes that read once read the same again.
// Seeds: the saves that the game writes of a new player and of a player in the middle of the campaign.
#include "fuzz.h"

#ifdef ZESTOVA_SAVE_IMAGE
#include "data/shared_preferences.h"
#include "engine/core/files.h"
#include "engine/save/save_errors.h"
#include "engine/save/save_file.h"
#include "engine/save/save_image.h"
#include "engine/save/save_store.h"
#include "player/progress.h"

using namespace zestova;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Seeds() {
  std::vector<std::string> saves;
  for (const int levels : {0, 14}) {
    const fs::path folder = fuzz::Fresh() / "played";
    {
      SaveFile file(folder);
      SaveStore prefs(&file);
      WriteProgress(prefs, levels, {9});
      prefs.SetInt(SharedPreferences::coinsCount, 100 + 170 * levels);
      prefs.Keep();
    }
    saves.push_back(ReadFile(folder / "save.db").value());
  }
  return saves;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv, Seeds());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  try {
    const auto first = ReadSaveImage(bytes);
    const auto again = ReadSaveImage(std::string(bytes));
    if (first.values != again.values || first.generation != again.generation)
      fuzz::Fail("The same bytes read as two saves");
  } catch (const SaveDamage&) {
  }
  return 0;
}

#else
// Until the reader of a save's bytes is there, this target reads nothing and has no seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  zestova::fuzz::WriteSeedsIfAsked(*argc, *argv, {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) {
  return 0;
}
#endif
