#pragma once

#include "engine/core/write_fault.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zestova {

/// The test store's record of what was bought, in a file apart from the save, as a real store's would be.
/// It lists a purchase until the game has completed it, and one that cannot be bought twice for good.
class Ledger {
public:
  struct Entry {
    std::string transactionId;
    std::string productId;
    bool completed = false;
  };

  /// A damaged file, or anything but a regular file in its place, is set aside.
  explicit Ledger(std::filesystem::path file);

  const std::vector<Entry>& Entries() const { return entries_; }
  /// Null, with nothing bought, when the file cannot be written: then Fault() says why.
  const Entry* Record(const std::string& productId);
  WriteFault Fault() const { return fault_; }
  const std::filesystem::path& File() const { return file_; }
  void Complete(const std::string& transactionId, bool consumable);

private:
  bool Write();

  std::filesystem::path file_;
  std::vector<Entry> entries_;
  WriteFault fault_ = WriteFault::None;
};

} // namespace zestova
