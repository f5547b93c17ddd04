// Values of the wrong kind or out of range under the save's names, brought back within limits at the start as the
// game does, and then read by the map and the level generator.
#include "data/campaign/prepare_level.h"
#include "data/campaign/progression.h"
#include "data/campaign/save_limits.h"
#include "data/shared_preferences.h"
#include "engine/core/wall_clock.h"
#include "engine/save/save_store.h"
#include "engine/scene/run.h"
#include "fuzz.h"
#include "platform/platform.h"

#include <cstring>

using namespace zestova;
namespace keys = SharedPreferences;

namespace {

constexpr std::string_view kDeclaredNames[] = {
#include "save_names.inc"
};

/// Takes bytes from the front of the input, or zeros once it is used up.
struct Reader {
  std::string_view bytes;

  template <class Number>
  Number Take() {
    Number number{};
    const std::size_t count = std::min(sizeof number, bytes.size());
    std::memcpy(&number, bytes.data(), count);
    bytes.remove_prefix(count);
    return number;
  }
  std::string TakeText() {
    const std::string_view text = bytes.substr(0, Take<std::uint8_t>());
    bytes.remove_prefix(text.size());
    return std::string(text);
  }
};

/// Each write is a name (with a number appended when its top bit is set), a kind and a value.
void Spoil(SaveStore& prefs, Reader& input) {
  while (!input.bytes.empty()) {
    const auto name = input.Take<std::uint16_t>();
    std::string key(kDeclaredNames[(name & 0x7fff) % std::size(kDeclaredNames)]);
    if (name & 0x8000) key = Key(key, input.Take<std::uint8_t>());
    switch (input.Take<std::uint8_t>() % 3) {
    case 0: prefs.SetInt(key, input.Take<int>()); break;
    case 1: prefs.SetFloat(key, input.Take<float>()); break;
    default: prefs.SetString(key, input.TakeText());
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv, {std::string(12, '\0'), std::string(40, '\xff')});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const VirtualClock clock{DateTime()};
  Run run({.clock = clock});
  run.Provide(std::make_unique<Platform>(Config(), fuzz::Fresh()));
  SaveStore& prefs = run.Prefs();
  Reader input{fuzz::Text(data, size)};
  Spoil(prefs, input);
  EnforceSaveLimits(prefs);

  const int restaurant = LatestUnlockedRestaurant(prefs);
  IsRestaurantOpen(prefs, restaurant);
  const int highest = prefs.GetInt(keys::HighestLevelUnlocked);
  const int level = LocalLevelIndex(restaurant, highest);
  StoredLevelState(prefs, restaurant, level);
  HasLevelKey(prefs, highest);
  SelectAndPrepareLevel(run, restaurant, level);
  GrantStarsAndKey(prefs, highest);
  return 0;
}
