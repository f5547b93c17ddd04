#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "services/purchases/products.h"

namespace zestova {

struct StorePurchase;
struct StoreReceipt;

/// The run-long purchase service. A caller gets no result: a grant is written to the save, where screens find it.
class IapHandler : public Component {
public:
  /// A store's receipt, as JSON.
  struct Receipt {
    std::string Store, TransactionID, Payload;
  };
  /// The payload of a receipt, as JSON in its turn.
  struct PayloadAndroid {
    std::string Json, Signature;
  };
  /// The payload's data and signature, or nothing when the text is no such receipt. A field that is missing is
  /// left empty.
  static std::optional<StoreReceipt> ReadReceipt(std::string_view text);

  /// A product's contents are in the save.
  Signal<int> granted;

  /// `itemId` is a product index.
  void BuyItems(int itemId);
  void BuyProductID(std::string_view productId);
  bool IsInitialized() const { return initialized_; }
  void RestorePurchases();
  void AddCoins(int coins);
  void AddGems(int gems);

  void OnStarted() override;

private:
  void OnInitialized();
  void OnInitializeFailed(const std::string& reason);
  void ProcessPurchase(const StorePurchase& purchase);
  void Grant(const Product& product);
  void ReportRevenue(const StorePurchase& purchase);
  void SetDefaultPrices();
  void SetPricesAccordingToCountry();

  bool initialized_ = false;
};

} // namespace zestova
