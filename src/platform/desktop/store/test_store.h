#pragma once

#include "platform/desktop/store/checkout_sheet.h"
#include "platform/desktop/store/ledger.h"
#include "platform/purchases.h"

namespace zestova {

/// A store on this machine that sells what assets/test-store.json lists and charges nothing. A confirmed purchase
/// goes into the ledger first, and is delivered at every start until the save has stored it and that store is on the
/// disk itself: each frame, and at the end of the run once the save is kept, it forgets what is synced by then.
class TestStore final : public Purchases {
public:
  TestStore(Run& run, std::filesystem::path ledgerFile);

  void Initialize(std::vector<ProductListing> products) override;
  const StoreProduct* Find(std::string_view productId) const override;
  void Buy(const std::string& productId) override;

  std::string PlatformName() const override { return "Linux"; }
  bool CanRestore() const override { return false; }
  void Restore(std::function<void(bool)> done) override;

private:
  struct Shelf {
    StoreProduct product;
    Goods goods;
  };
  const Shelf* ShelfOf(std::string_view productId) const;
  void OpenCheckout(const Shelf& shelf);
  void Confirm(const std::string& productId);
  void Deliver(const Ledger::Entry& entry);
  void CompleteOnceSaved(const StorePurchase& purchase);
  /// Completes each delivery whose grant is on the disk, and looks again in the next frame while any waits.
  void CompleteWhatIsOnTheDisk();
  void Fail(const std::string& productId, const std::string& reason);

  /// A delivery whose grant the save holds from this generation on.
  struct Granted {
    std::string transactionId;
    bool consumable = false;
    std::uint64_t generation = 0;
  };
  /// Ends the connections of this store, which may end before its run.
  struct Life : Referable {};

  Run& run_;
  Ledger ledger_;
  std::vector<Shelf> shelves_;
  Handle<Popup> checkout_;
  std::vector<Granted> granted_;
  bool looking_ = false;
  Life life_;
};

} // namespace zestova
