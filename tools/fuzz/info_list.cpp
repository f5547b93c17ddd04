// The publisher's info list, mirrored into a save as at each start.
#include "data/remote/info_list.h"
#include "data/game_data.h"
#include "engine/save/save_store.h"
#include "fuzz.h"
#include "platform/config.h"

using namespace zestova;

// Asked for seeds, the call writes them and ends the process, so the return is reached in an
// ordinary run alone.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv,
                          {"<dict><key>rateCounter</key><integer>3</integer><key>BlockedCountries</key>"
                           "<string>AA+BB</string><key>6-Hambur</key><string>V1</string><key>IpLookUp</key>"
                           "<string>http://a/b</string><key>ShowAds</key><true/></dict>"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<PropertyList> list = ManipulateXMLString(fuzz::Text(data, size));
  if (!list) return 0;
  // A new store for each input, so that no preference set from one list is seen while the next is
  // read.
  SaveStore prefs;
  if (const std::optional<InfoList> info = InfoList::Read(*list, Config())) info->SetPrefValues(prefs);
  // This runs even when InfoList::Read gives nothing: the versions are then looked up in the raw
  // list against a store still empty.
  for (const int restaurant : GameData::restaurantUnlockOrder) CurrentListVersion(*list, restaurant, prefs);
  return 0;
}
