// The country lookup's reply, cut off where its download is.
#include "data/remote/country_reply.h"
#include "fuzz.h"

#include <algorithm>

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Offers one reply of success and one of failure as seeds, so that fuzzing can start from both
  // shapes.
  fuzz::WriteSeedsIfAsked(*argc, *argv,
                          {R"({"status":"success","country":"Pakistan","countryCode":"PK","region":"PB",)"
                           R"("regionName":"Punjab","city":"Lahore","zip":"54000","lat":31.5,"lon":74.3,)"
                           R"("timezone":"Asia/Karachi","isp":"A","org":"B","as":"AS1 C","query":"192.0.2.1"})",
                           R"({"status":"fail","message":"reserved range","query":"127.0.0.1"})"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The result is dropped, as a run looks for crashes and sanitizer reports. Input beyond
  // kLongestCountryReply is cut, so longer text never reaches the parser.
  CountryIn(fuzz::Text(data, std::min(size, kLongestCountryReply)));
  return 0;
}
