// A downloaded restaurant list, read for every restaurant. Seeds: the lists that ship with the game.
#include "data/game_data.h"
#include "data/lists/restaurant_record.h"
#include "fuzz.h"

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv, {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<PropertyList> list = ManipulateXMLString(fuzz::Text(data, size));
  if (!list) return 0;
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    if (const auto record = SetDataFromDictionary(*list, restaurant)) record->IsCompleteFor(restaurant);
  }
  return 0;
}
