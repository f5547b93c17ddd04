// A level's target entry, such as "T=420+T=likes+ET=10+M=m+K=2", and the level generated from it in a restaurant and
// at a level that the entry's length picks, so that every menu is tried.
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/generator/data_auto_generation.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/run.h"
#include "fuzz.h"

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv, {"T=420+T=likes+ET=10+M=m+K=2", "T=150+ET=90+M=e+K=1", "T=900+T=dishes+M=h"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const VirtualClock clock{DateTime()};
  Run run({.clock = clock});
  const int restaurant = GameData::restaurantUnlockOrder[size % GameData::restaurantUnlockOrder.size()];
  run.Shared<Selection>().resLevel = int(size / GameData::restaurantUnlockOrder.size()) % LevelCountOf(restaurant);
  DataAutoGeneration& generator = run.Shared<DataAutoGeneration>();
  generator.SelectRestaurant(restaurant);
  if (run.Shared<GameData>().ReadTargetEntry(fuzz::Text(data, size))) generator.GetDataBtnPressed();
  return 0;
}
