// The settings file, config.json, which refuses what it cannot read by throwing std::runtime_error.
#include "fuzz.h"
#include "platform/config.h"

#include <stdexcept>

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv,
                          {"{\n\"adSdkKey\": \"k\\u00e9y\",\n\"other\": [1.5, {}]\n}",
                           R"({"directoryListUrl": "http://a/b", "storeHostUrl": "x://y", "bannerAdUnitId": "c"})"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ReadConfig(fuzz::Put("config.json", fuzz::Text(data, size)));
  } catch (const std::runtime_error&) {
    // That is how it refuses.
  }
  return 0;
}
