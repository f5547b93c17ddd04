// The cross-promotion list, which refuses what it cannot read by throwing std::runtime_error.
#include "fuzz.h"
#include "platform/config.h"
#include "services/promotion/ad_info.h"
#include "services/promotion/plist_reader.h"

#include <stdexcept>

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv,
                          {"<?xml version=\"1.0\"?><plist><dict><key>AllowCustomAd</key><true/><key>a</key><dict>"
                           "<key>AdVersion</key><real>1.5</real><key>AdAppLink</key><string>b&amp;c</string>"
                           "<key>IsFramed</key><false/><key>More</key><array><integer>7</integer></array></dict>"
                           "<key>10</key><string>http://a/b.plist</string></dict></plist>"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The catch below takes std::runtime_error and what derives from it. Any other exception, such
  // as std::out_of_range, which is a std::logic_error, leaves the function and ends the run as a
  // finding.
  try {
    const PlistReader list = PlistReader::Parse(fuzz::Text(data, size));
    // One parsed list is read with the last argument both ways; if this first reading throws, the
    // second is skipped for that input.
    ReadAdList(list, Config(), false);
    ReadAdList(list, Config(), true);
  } catch (const std::runtime_error&) {
    // That is how it refuses.
  }
  return 0;
}
