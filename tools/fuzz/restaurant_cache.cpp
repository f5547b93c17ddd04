// The cache file of a downloaded restaurant list, as a start finds it beside a saved version, and then read by the
// upgrade screen and the level generator: the file stands for every restaurant's cache, and each restaurant that
// takes it plays a level that the file's length picks. Seeds: the caches of the lists that ship with the game.
#include "data/lists/plist_binary_handler.h"
#include "data/lists/plist_data_binary.h"
#include "data/shared_preferences.h"
#include "engine/core/files.h"
#include "engine/core/wall_clock.h"
#include "engine/save/save_store.h"
#include "platform/platform.h"
#include "restaurant_play.h"

#include <fstream>

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::vector<std::string> seeds;
  const PlistBinaryHandler cache(fuzz::Scratch());
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    const std::string asset = ReadAsset(fmt::format("PlistBackupFiles/restaurant-{}.plist", restaurant));
    cache.SavePlistBinary(SetDataFromDictionary(ManipulateXMLString(asset).value(), restaurant).value(), "seed");
    seeds.push_back(ReadFile(fuzz::Scratch() / "seed.pld").value());
  }
  fuzz::WriteSeedsIfAsked(*argc, *argv, seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file = fuzz::Text(data, size);
  const std::filesystem::path& folder = fuzz::Fresh();
  static const VirtualClock clock{DateTime()};
  Run run({.clock = clock});
  run.Provide(std::make_unique<Platform>(Config(), folder));
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    std::ofstream(folder / fmt::format("{}GDF.pld", restaurant), std::ios::binary)
        .write(file.data(), std::streamsize(file.size()));
    run.Prefs().SetString(SharedPreferences::PlistVersion[restaurant], "V1");
  }
  const std::optional<PlistRawBinaryVar> cached = PlistBinaryHandler(folder).LoadPlistBinary("6GDF");
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    const PlistRawBinaryVar& record = run.Shared<PlistDataBinary>().RecordOf(restaurant);
    if (!cached || record != *cached) continue;
    fuzz::PlayRestaurant(run, restaurant,
                         int(size / GameData::restaurantUnlockOrder.size()) % LevelCountOf(restaurant));
  }
  return 0;
}
