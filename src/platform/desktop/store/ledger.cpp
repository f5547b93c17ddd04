#include "platform/desktop/store/ledger.h"

#include "engine/core/files.h"
#include "engine/core/item_bounds.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>
#include <random>

namespace zestova {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger::Entry, transactionId, productId, completed)

namespace {
// Some hundred bytes an entry, and a player has a few dozen at most.
constexpr std::size_t kLargestLedger = 1 << 20;
/// As many entries as the game could write in that, each some ninety bytes at least and seven items, in a list.
constexpr ItemBounds kLedgerBounds{.items = 1 + 7 * 12'000, .depth = 2};
constexpr int kReadAttempts = 3;
} // namespace

Ledger::Ledger(std::filesystem::path file) : file_(std::move(file)) {
  FileBytes read = ReadRegularFile(file_, kLargestLedger);
  // An error of the disk may pass; what it lists would not be delivered again once it is set aside.
  for (int attempt = 1; attempt < kReadAttempts && read.fault == ReadFault::Unreadable; ++attempt)
    read = ReadRegularFile(file_, kLargestLedger);
  if (read.fault == ReadFault::Unreadable) {
    // The next purchase would write over what it holds: it is kept aside, as the player would move it by hand.
    LogError("The store's ledger is set aside: {}", WhyUnread(read, kLargestLedger));
    SetAside(file_);
    return;
  }
  std::string damage = read.Damaged() ? DamageOf(read.fault, kLargestLedger) : "";
  if (const Beyond beyond = damage.empty() && read.bytes ? JsonBeyond(*read.bytes, kLedgerBounds) : Beyond::Nothing;
      beyond != Beyond::Nothing)
    damage = WordsFor(beyond, kLedgerBounds);
  try {
    if (damage.empty()) entries_ = nlohmann::json::parse(read.bytes.value_or("[]")).get<std::vector<Entry>>();
  } catch (const nlohmann::json::exception& error) {
    damage = error.what();
  }
  if (damage.empty()) return;
  LogError("The store's ledger is damaged: {}", damage);
  SetAside(file_);
}

const Ledger::Entry* Ledger::Record(const std::string& productId) {
  // Neither a counter nor the run's seeded numbers: an id must not come round again, even after a lost ledger.
  std::random_device device;
  entries_.push_back({fmt::format("test-{:08x}{:08x}", device(), device()), productId});
  if (Write()) return &entries_.back();
  entries_.pop_back();
  return nullptr;
}

void Ledger::Complete(const std::string& transactionId, bool consumable) {
  const auto entry = std::ranges::find(entries_, transactionId, &Entry::transactionId);
  if (entry == entries_.end()) return;
  entry->completed = true;
  if (consumable) entries_.erase(entry);
  Write();
}

bool Ledger::Write() {
  fault_ = ReplaceFile(file_, nlohmann::json(entries_).dump(2)).fault;
  return fault_ == WriteFault::None;
}

} // namespace zestova
