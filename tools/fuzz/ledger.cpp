// The test store's ledger of purchases, which the store reads at each start.
#include "platform/desktop/store/ledger.h"
#include "fuzz.h"

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(*argc, *argv,
                          {R"([{"transactionId": "test-1", "productId": "a.60gems", "completed": false},)"
                           R"( {"transactionId": "test-2", "productId": "a.noads", "completed": true}])"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Put empties the scratch folder first, so a ledger that Complete or Record changed for an
  // earlier input is never read here.
  Ledger ledger(fuzz::Put("purchases.json", fuzz::Text(data, size)));
  // An input may leave no entries, and front() of an empty list is undefined.
  if (!ledger.Entries().empty()) ledger.Complete(ledger.Entries().front().transactionId, false);
  ledger.Record("a.noads");
  return 0;
}
