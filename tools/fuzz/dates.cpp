// The dates that come from outside: the clock server's answer and the times written in the save.
#include "services/clock/dates.h"
#include "engine/core/wall_clock.h"
#include "fuzz.h"

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv, {"2027-01-31T09:00:00Z", "Sun, 31 Jan 2027 09:00:00 GMT"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  if (const std::optional<DateTime> moment = ParseIso(text)) ToIso(*moment);
  ParseHttpDate(text);
  return 0;
}
