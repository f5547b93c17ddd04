// A store's receipt, JSON with JSON inside.
#include "fuzz.h"
#include "platform/purchases.h"
#include "services/purchases/iap_handler.h"

using namespace zestova;

// The raw strings keep their backslashes, so each level of JSON is escaped once more than the one
// around it: orderId in the second seed lies three levels deep.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::WriteSeedsIfAsked(
      *argc, *argv,
      {R"({"Store": "s", "TransactionID": "t", "Payload": "{\"Json\": \"{}\", \"Signature\": \"g\"}"})",
       R"({"Store": "GooglePlay", "TransactionID": "GPA.1", "Payload": "{\"Json\": \"{\\\"orderId\\\": 1}\"}"})"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  IapHandler::ReadReceipt(fuzz::Text(data, size));
  return 0;
}
