// A downloaded restaurant list taken in as at start-up, for a restaurant that the list's length picks, and then read
// by the upgrade screen and the level generator. Seeds: the lists that ship with the game.
#include "data/lists/plist_data_binary.h"
#include "engine/core/wall_clock.h"
#include "platform/platform.h"
#include "restaurant_play.h"

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv, {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const VirtualClock clock{DateTime()};
  Run run({.clock = clock});
  run.Provide(std::make_unique<Platform>(Config(), fuzz::Fresh()));
  const int restaurant = GameData::restaurantUnlockOrder[size % GameData::restaurantUnlockOrder.size()];
  const int level = int(size / GameData::restaurantUnlockOrder.size()) % LevelCountOf(restaurant);

  DownloadedLists lists;
  lists[restaurant] = {.text = std::string(fuzz::Text(data, size)), .version = "V1"};
  run.Shared<PlistDataBinary>().SetDataDictionary(lists);
  fuzz::PlayRestaurant(run, restaurant, level);
  return 0;
}
