// The cache file of a downloaded restaurant list. Seeds: the caches of the lists that ship with the game.
#include "data/game_data.h"
#include "data/lists/plist_binary_handler.h"
#include "data/lists/restaurant_record.h"
#include "engine/core/files.h"
#include "fuzz.h"

#include <fmt/format.h>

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
  fuzz::Put("a.pld", fuzz::Text(data, size));
  if (const auto record = PlistBinaryHandler(fuzz::Scratch()).LoadPlistBinary("a")) {
    for (const int restaurant : GameData::restaurantUnlockOrder) record->IsCompleteFor(restaurant);
  }
  return 0;
}
