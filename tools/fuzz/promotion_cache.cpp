// The cache file of the cross-promotion list.
#include "fuzz.h"
#include "platform/config.h"
#include "services/promotion/ad_info.h"
#include "services/promotion/custom_ad_data_handler.h"
#include "services/promotion/plist_reader.h"

#include "engine/core/files.h"

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The seed is made by the handler's own save, so it has the very layout that loading expects.
  // This runs at each start, asked for seeds or not.
  const CustomAdDataHandler cache(fuzz::Scratch());
  cache.SaveCustomAdsData(
      ReadAdList(PlistReader::Parse("<plist><dict><key>AllowCustomAd</key><true/><key>a</key><dict><key>AdVersion</key>"
                                    "<real>1.5</real><key>AdAppLink</key><string>b&amp;c</string></dict><key>b</key>"
                                    "<dict><key>IsFramed</key><false/></dict></dict></plist>"),
                 Config(), false));
  fuzz::WriteSeedsIfAsked(*argc, *argv, {ReadFile(fuzz::Scratch() / "CustomAdData.cad").value()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Put clears away the file that the initializer saved. The handler is given the folder alone and
  // finds the file by itself, so the name here must stay the one read back for the seed.
  fuzz::Put("CustomAdData.cad", fuzz::Text(data, size));
  CustomAdDataHandler(fuzz::Scratch()).LoadCustomAdsData();
  return 0;
}
