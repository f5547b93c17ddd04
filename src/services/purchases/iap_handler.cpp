/*
 * Connects the store to the save: it lists the products, keeps their prices up to date, starts
 * purchases and books what was bought. OnStarted connects the store's signals, whose handlers do
 * the rest; BuyItems ends with a request, and the goods are given later in ProcessPurchase. For a
 * known product that method marks the transaction, grants, commits, reports and emits `granted`,
 * in that order. Purchases are refused until OnInitialized has run.
 */
#include "services/purchases/iap_handler.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/core/item_bounds.h"
#include "platform/platform.h"
#include "services/analytics/track_analytics.h"
#include "services/lives/init_script.h"

#include <nlohmann/json.hpp>

namespace zestova {

namespace {
/// Followed by a transaction's id: a flag that its goods were given.
constexpr std::string_view kGrantedTransaction = "GrantedTransaction:";
/// A receipt and its payload hold a few fields each.
constexpr ItemBounds kReceiptBounds{.items = 1000, .depth = 8};
// Holds each product index once, in the order in which the store is told of them. A new product
// needs an entry here: the array is sized by kCount, so a forgotten one would be filled with 0 and
// list product 0 twice.
constexpr std::array<int, product::kCount> kListingOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 12, 15, 16, 0};

/// The text of a field, or nothing when it is missing or no text.
std::string TextField(const nlohmann::json& object, const char* name) {
  const auto field = object.find(name);
  return field != object.end() && field->is_string() ? field->get<std::string>() : std::string();
}
} // namespace

void IapHandler::OnStarted() {
  Purchases& store = *Shared<Platform>().purchases;
  // The signals are connected before Initialize, so that an answer given during that call is
  // heard.
  store.initialized.Connect(*this, &IapHandler::OnInitialized);
  store.initializeFailed.Connect(*this, &IapHandler::OnInitializeFailed);
  store.purchased.Connect(*this, &IapHandler::ProcessPurchase);
  store.purchaseFailed.Connect(*this, [](const std::string& productId, const std::string& reason) {
    Log("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
  });

  std::vector<ProductListing> listings;
  for (const int index : kListingOrder)
    listings.push_back({std::string(ProductAt(index).id), ProductAt(index).consumable});
  store.Initialize(std::move(listings));
}

void IapHandler::OnInitialized() {
  Log("OnInitialized: PASS");
  initialized_ = true;
  SetPricesAccordingToCountry();
}

void IapHandler::OnInitializeFailed(const std::string& reason) {
  Log("OnInitializeFailed InitializationFailureReason:{}", reason);
  // `initialized_` stays false, so buying and restoring are refused, while the save still gets a
  // price for each product.
  SetDefaultPrices();
}

void IapHandler::SetDefaultPrices() {
  for (int index = 0; index < product::kCount; ++index) {
    // Writes back the saved price, or the table's when none is saved, so a price learnt from the
    // store outlives a failed start.
    Prefs().SetString(SharedPreferences::PricesForInapp[index],
                      CachedPrice(Prefs(), index, ProductAt(index).defaultPrice));
  }
}

void IapHandler::SetPricesAccordingToCountry() {
  for (int index = 0; index < product::kCount; ++index) {
    // A product that the store does not list keeps the price it had.
    if (const StoreProduct* listed = Shared<Platform>().purchases->Find(ProductAt(index).id)) {
      Prefs().SetString(SharedPreferences::PricesForInapp[index], listed->priceText);
    }
  }
}

void IapHandler::BuyItems(int itemId) {
  // The range check has to come before ProductAt, which throws for an index outside the table.
  if (!Shared<Platform>().reachability->IsOnline() || itemId < 0 || itemId >= product::kCount) return;
  BuyProductID(ProductAt(itemId).id);
}

void IapHandler::BuyProductID(std::string_view productId) {
  Log("ProductID: {}", productId);
  if (!IsInitialized()) return Log("BuyProductID FAIL. Not initialized.");
  Purchases& store = *Shared<Platform>().purchases;
  const StoreProduct* listed = store.Find(productId);
  if (!listed || !listed->available) {
    return Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  Log("Purchasing product asychronously: '{}'", productId);
  // This is a request alone; the outcome comes through `purchased` or `purchaseFailed`.
  store.Buy(listed->id);
}

void IapHandler::RestorePurchases() {
  if (!IsInitialized()) return Log("RestorePurchases FAIL. Not initialized.");
  Purchases& store = *Shared<Platform>().purchases;
  if (!store.CanRestore()) {
    return Log("RestorePurchases FAIL. Not supported on this platform. Current = {}", store.PlatformName());
  }
  Log("RestorePurchases started ...");
  store.Restore([](bool succeeded) {
    Log("Restore Process {}", succeeded ? "Succeed" : "Failed");
    Log("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
        succeeded ? "True" : "False");
  });
}

void IapHandler::ProcessPurchase(const StorePurchase& purchase) {
  const std::string& id = purchase.product.id;
  if (!id.empty()) Log("ProcessPurchase: PASS. Product: '{}'", id);
  // The mark and the goods reach the disk in one commit, so a transaction that comes again finds both or neither.
  if (!purchase.transactionId.empty()) {
    // The key holds the transaction and not the product, so the same coins bought under two
    // transactions are given twice.
    const std::string mark = fmt::format("{}{}", kGrantedTransaction, purchase.transactionId);
    if (Prefs().Flag(mark)) return;
    Prefs().SetFlag(mark, true);
  }

  const std::optional<int> index = FindProduct(id);
  if (!index) {
    Log("Some Thing is Purchased !");
    return Instance<TrackAnalytics>()->TellPurchase("");
  }
  Grant(ProductAt(*index));
  // Committed before the report and the signal, so listeners to `granted` find the goods in the
  // save.
  Prefs().Commit();
  Instance<TrackAnalytics>()->TellPurchase(id);
  ReportRevenue(purchase);
  granted.Emit(*index);
}

// Zero amounts are skipped. The starter pack, for one, adds 10000 coins, 300 gems, one each of the
// first three boosters and 24 hours of unlimited life, then sets the ad-free flag.
void IapHandler::Grant(const Product& product) {
  if (product.coins > 0) AddCoins(product.coins);
  if (product.gems > 0) AddGems(product.gems);
  for (int booster = 0; booster < kBoosterKinds; ++booster) {
    if (product.boosters[booster] > 0) Prefs().Add(SharedPreferences::BoosterCount[booster], product.boosters[booster]);
  }
  if (product.unlimitedLifeHours > 0) Instance<InitScript>()->AddUnlimitedLife(product.unlimitedLifeHours);
  if (product.removesAds) Prefs().SetFlag(SharedPreferences::RemoveAds, true);
  for (const std::string_view flag : product.flags) {
    if (!flag.empty()) Prefs().SetFlag(flag, true);
  }
}

// The receipt is JSON whose Payload field is a text that holds JSON again, so both are bounded and
// parsed in turn. The last argument of parse turns exceptions off: bad text gives a discarded
// value, which is no object. A missing Payload also ends in nothing, as empty text is no JSON.
std::optional<StoreReceipt> IapHandler::ReadReceipt(std::string_view text) {
  if (!JsonIsWithin(text, kReceiptBounds)) return std::nullopt;
  const nlohmann::json outer = nlohmann::json::parse(text, nullptr, false);
  if (!outer.is_object()) return std::nullopt;
  const Receipt receipt{TextField(outer, "Store"), TextField(outer, "TransactionID"), TextField(outer, "Payload")};
  if (!JsonIsWithin(receipt.Payload, kReceiptBounds)) return std::nullopt;
  const nlohmann::json inner = nlohmann::json::parse(receipt.Payload, nullptr, false);
  if (!inner.is_object()) return std::nullopt;
  const PayloadAndroid payload{TextField(inner, "Json"), TextField(inner, "Signature")};
  return StoreReceipt{payload.Json, payload.Signature};
}

void IapHandler::ReportRevenue(const StorePurchase& purchase) {
  // A receipt that cannot be read leaves the report with the price alone.
  std::optional<StoreReceipt> receipt;
  // No receipt and an unreadable one give the same report, without a product id; the second is
  // logged as well.
  if (purchase.receipt) receipt = ReadReceipt(*purchase.receipt);
  if (purchase.receipt && !receipt) Log("The receipt of '{}' cannot be read", purchase.product.id);
  Shared<Platform>().analytics->ReportRevenue({.price = purchase.product.price,
                                               .currency = purchase.product.currency,
                                               .productId = receipt ? purchase.product.id : "",
                                               .receipt = std::move(receipt)});
}

// Changes the save without a commit; for a purchase, ProcessPurchase makes one after the whole
// grant.
void IapHandler::AddCoins(int coins) {
  Prefs().Add(SharedPreferences::coinsCount, coins);
}

void IapHandler::AddGems(int gems) {
  Prefs().Add(SharedPreferences::diamondsCount, gems);
}

} // namespace zestova
