#include "platform/desktop/store/test_store.h"

#include "engine/behaviour.h"
#include "engine/core/json_asset.h"
#include "engine/kit/popup.h"
#include "engine/widgets/button.h"
#include "platform/desktop/sheet.h"
#include "platform/pump.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace zestova {
namespace {

constexpr SystemNotice kOwned{"AlreadyOwned", "Test Store", "chef/welcome", "You already own this.",
                              "It can be bought only once, and it stays yours."};

} // namespace

TestStore::TestStore(Run& run, std::filesystem::path ledgerFile) : run_(run), ledger_(std::move(ledgerFile)) {
  // A quit syncs the save and no frame follows it: what it synced is forgotten then, not delivered again.
  run_.Prefs().kept.Connect(life_, [this] { CompleteWhatIsOnTheDisk(); });
}

void TestStore::Initialize(std::vector<ProductListing> products) {
  const nlohmann::json catalogue = ReadJsonAsset("test-store.json");
  shelves_.clear();
  for (const auto& [id, consumable] : products) {
    Shelf& shelf = shelves_.emplace_back(Shelf{{id, consumable}});
    const auto listed = catalogue.find(id);
    if (listed == catalogue.end()) continue;
    const double price = listed->at("price");
    shelf.product = {id, consumable, true, fmt::format("${:.2f}", price), price, "USD"};
    shelf.goods = {listed->at("title"), listed->at("picture"), shelf.product.priceText};
  }
  PlatformPump::Of(run_).Later([this] { initialized.Emit(); });
  for (const Ledger::Entry& entry : ledger_.Entries()) {
    if (!entry.completed) Deliver(entry);
  }
}

const TestStore::Shelf* TestStore::ShelfOf(std::string_view productId) const {
  const auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) { return each.product.id == productId; });
  return shelf == shelves_.end() ? nullptr : &*shelf;
}

const StoreProduct* TestStore::Find(std::string_view productId) const {
  const Shelf* shelf = ShelfOf(productId);
  return shelf ? &shelf->product : nullptr;
}

void TestStore::Buy(const std::string& productId) {
  const Shelf* shelf = ShelfOf(productId);
  if (!shelf || !shelf->product.available) return Fail(productId, "ProductUnavailable");
  if (checkout_ && !checkout_->IsClosing()) return Fail(productId, "ExistingPurchasePending");

  const auto owned = std::ranges::find(ledger_.Entries(), productId, &Ledger::Entry::productId);
  if (shelf->product.consumable || owned == ledger_.Entries().end()) return OpenCheckout(*shelf);
  // The same transaction again: a save that has it refuses it, and a new save gets back what was bought.
  ShowNotice(run_, kOwned);
  Deliver(*owned);
}

void TestStore::Restore(std::function<void(bool)> done) {
  PlatformPump::Of(run_).Later([done] { done(false); });
}

void TestStore::OpenCheckout(const Shelf& shelf) {
  const CheckoutSheet sheet = OpenCheckoutSheet(run_, shelf.goods);
  checkout_ = sheet.popup;
  sheet.buy.clicked.Connect(sheet.popup, [this, id = shelf.product.id] {
    checkout_->CloseAndDestroy();
    Confirm(id);
  });
  sheet.cancel.clicked.Connect(sheet.popup, [this, id = shelf.product.id] {
    checkout_->CloseAndDestroy();
    Fail(id, "UserCancelled");
  });
}

void TestStore::Confirm(const std::string& productId) {
  if (const Ledger::Entry* entry = ledger_.Record(productId)) return Deliver(*entry);
  // Nothing is granted before the purchase is in the ledger: what kept it from there.
  const WriteFault fault = ledger_.Fault();
  // Something in the way stands at the ledger's own name, which the player is told.
  const std::string details =
      fault == WriteFault::InTheWay
          ? fmt::format("Something else stands where the game writes {}. Move that aside and try again.",
                        ledger_.File().filename().string())
          : fmt::format("{} {} and try again.", CauseSentence(fault), Remedy(fault));
  ShowNotice(run_, {"PurchaseFailed", "Test Store", "chef/sad", "The purchase did not go through.", details});
  Fail(productId, "PaymentDeclined");
}

void TestStore::Deliver(const Ledger::Entry& entry) {
  const StoreProduct* product = Find(entry.productId);
  if (!product) return;
  const nlohmann::json data{{"productId", entry.productId}, {"transactionId", entry.transactionId}};
  const nlohmann::json payload{{"Json", data.dump()}, {"Signature", "unsigned"}};
  const nlohmann::json receipt{
      {"Store", PlatformName()}, {"TransactionID", entry.transactionId}, {"Payload", payload.dump()}};
  const StorePurchase purchase{*product, entry.transactionId, receipt.dump()};
  PlatformPump::Of(run_).Later([this, purchase] {
    purchased.Emit(purchase);
    CompleteOnceSaved(purchase);
  });
}

void TestStore::CompleteOnceSaved(const StorePurchase& purchase) {
  // After the commit of the frame that granted it, which holds the grant unless it failed.
  PlatformPump::Of(run_).Later([this, purchase] {
    if (run_.Prefs().Failing()) return CompleteOnceSaved(purchase);
    granted_.push_back({purchase.transactionId, purchase.product.consumable, run_.Prefs().Generation()});
    CompleteWhatIsOnTheDisk();
  });
}

void TestStore::CompleteWhatIsOnTheDisk() {
  // A power cut takes what the disk has not yet synced, and the grant with it: until then the purchase stays listed
  // and comes again at the next start, where a save that holds its grant refuses it.
  const std::uint64_t synced = run_.Prefs().SyncedGeneration();
  std::erase_if(granted_, [&](const Granted& granted) {
    if (granted.generation > synced) return false;
    ledger_.Complete(granted.transactionId, granted.consumable);
    return true;
  });
  if (granted_.empty() || std::exchange(looking_, true)) return;
  PlatformPump::Of(run_).Later([this] {
    looking_ = false;
    CompleteWhatIsOnTheDisk();
  });
}

void TestStore::Fail(const std::string& productId, const std::string& reason) {
  PlatformPump::Of(run_).Later([this, productId, reason] { purchaseFailed.Emit(productId, reason); });
}

} // namespace zestova
