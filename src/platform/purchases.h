#pragma once

#include "engine/core/signal.h"

#include <optional>
#include <string>

namespace zestova {

struct ProductListing {
  std::string id;
  bool consumable = true;
};

struct StoreProduct {
  std::string id;
  bool consumable = true;
  bool available = false;
  std::string priceText;
  double price = 0;
  std::string currency;
};

/// What a purchase's receipt holds for a revenue report.
struct StoreReceipt {
  std::string data;
  std::string signature;
};

struct StorePurchase {
  StoreProduct product;
  /// Unique across runs, and the same whenever this purchase is delivered again.
  std::string transactionId;
  /// The store's receipt as it wrote it: JSON with "Store", "TransactionID" and "Payload", where the payload is
  /// itself the text of a JSON object with "Json" and "Signature".
  std::optional<std::string> receipt;
};

/// The app store. Connect first, then initialise; every answer comes in a later frame.
class Purchases {
public:
  virtual ~Purchases() = default;

  Signal<> initialized;
  Signal<const std::string& /*reason*/> initializeFailed;
  /// Grant the goods before returning. The store delivers a purchase again, in a later run, until the save holds
  /// the frame in which it was delivered, so keep the transaction's id with the goods and refuse it a second time.
  Signal<const StorePurchase&> purchased;
  Signal<const std::string& /*productId*/, const std::string& /*reason*/> purchaseFailed;

  virtual void Initialize(std::vector<ProductListing> products) = 0;
  /// Null for a product that was not listed.
  virtual const StoreProduct* Find(std::string_view productId) const = 0;
  virtual void Buy(const std::string& productId) = 0;

  virtual std::string PlatformName() const = 0;
  /// Whether this store restores earlier purchases on request. They arrive through `purchased`.
  virtual bool CanRestore() const = 0;
  virtual void Restore(std::function<void(bool succeeded)> done) = 0;
};

} // namespace zestova
