#pragma once

#include "engine/core/write_fault.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace zestova {

/// Writes the save's bytes whole: to `save.db.new`, which is then renamed over `save.db`. The bytes are with the
/// system when Write returns, so a killed game loses nothing written; a worker thread of its own syncs the newest file
/// and then the folder within a fraction of a second, so a power cut loses at most that, and counts the generations
/// that are on the disk. No write waits for a sync. SaveFile owns it; at its end the worker finishes what it was given.
class SaveWriter {
public:
  explicit SaveWriter(std::filesystem::path folder);
  SaveWriter(const SaveWriter&) = delete;
  ~SaveWriter();

  /// A failed write leaves `save.db` as it was and no `save.db.new` behind, and says why as the system saw it, with
  /// its error number in errno. `folder` is a descriptor of the folder, which the worker syncs and then closes: one
  /// opened at the start syncs a folder that the player can no longer read.
  Written Write(std::string_view bytes, std::uint64_t generation, int folder);
  /// Waits until all that was written is on the disk: why not, when it is not.
  WriteFault WaitForSync();
  /// The system's error number of the last sync that failed, 0 when it went through.
  int SyncError();
  /// The save that the start found at its place is of this generation, and on the disk.
  void Found(std::uint64_t generation) { synced_ = std::max<std::uint64_t>(synced_, generation); }
  /// The last generation on the disk with its folder.
  std::uint64_t Synced() const { return synced_; }

private:
  struct Job {
    int file = -1, folder = -1;
    std::uint64_t generation = 0;
  };
  void Work();
  /// Syncs the file and then the folder, and closes both: the system's error number, or 0.
  static int SyncAndClose(const Job& job);
  /// Publishes what a sync of the job did. With the mutex held.
  void Count(const Job& job, int error);
  /// Where no worker could be made: syncs in place, in the frame that wrote.
  void SyncInPlace(const Job& job);

  std::filesystem::path folder_, save_, beside_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> job_;
  /// Ending, or a Keep waiting: the worker syncs at once.
  bool syncing_ = false, ending_ = false, hurry_ = false;
  WriteFault syncFault_ = WriteFault::None;
  int syncError_ = 0;
  std::atomic<std::uint64_t> synced_ = 0;
  std::thread worker_;
};

} // namespace zestova
