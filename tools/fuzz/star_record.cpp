// The side game's record of stars, which keeps every readable entry and writes back what it read.
#include "sidegame/state/star_record.h"
#include "fuzz.h"

using namespace zestova::sidegame;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  zestova::fuzz::WriteSeedsIfAsked(*argc, *argv, {"3!2!1%1", "3!3!3!2!0!-1%2!1%0"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const StarRecord record = ParseStarRecord(zestova::fuzz::Text(data, size));
  if (ParseStarRecord(FormatStarRecord(record)) != record)
    zestova::fuzz::Fail("The record read back is not the one written");
  return 0;
}
