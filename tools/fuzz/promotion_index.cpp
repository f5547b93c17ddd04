// The cross-promotion's index of all games, where this game finds the address of its ad list.
#include "services/promotion/promotion_index.h"
#include "fuzz.h"

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv,
                          {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                           "<key>4</key><string>http://a/4.plist</string><key>10</key>"
                           "<string>http://a/b/10.plist?x=1&amp;y=2</string><key>12</key><array/></dict></plist>",
                           "<plist><dict><key>10</key><integer>7</integer></dict></plist>"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FindListAddress(fuzz::Text(data, size));
  return 0;
}
