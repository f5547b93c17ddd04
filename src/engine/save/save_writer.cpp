#include "engine/save/save_writer.h"

#include "engine/core/aside.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int out, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(out, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    bytes.remove_prefix(std::size_t(written));
  }
  return true;
}

/// Well within half a second of a commit, its sync has begun.
constexpr auto kGathering = std::chrono::milliseconds(150);

WriteFault Fault(int error) {
  const WriteFault fault = WriteFaultOf(error);
  return fault == WriteFault::None ? WriteFault::DiskError : fault;
}

} // namespace

SaveWriter::SaveWriter(fs::path folder)
    : folder_(std::move(folder)), save_(folder_ / "save.db"), beside_(folder_ / "save.db.new") {
  try {
    worker_ = std::thread([this] { Work(); });
  } catch (const std::system_error& refusal) {
    // Each write then syncs in its own frame: slower, but the save is as safe.
    NoThreadForWorkAside(refusal);
  }
}

SaveWriter::~SaveWriter() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

Written SaveWriter::Write(std::string_view bytes, std::uint64_t generation, int folder) {
  if (folder < 0) return {Fault(errno)};
  // Made afresh, never through whatever stands under its name. A folder that is gone is not made again.
  const auto failed = [&](int error) {
    close(folder);
    errno = error;
    return Written{Fault(error)};
  };
  // An unlink that failed may have left nothing there to set aside: then nothing is in the way.
  if (unlink(beside_.c_str()) != 0 && errno != ENOENT && !SetAside(beside_) && errno != ENOENT) return failed(errno);
  const int file = open(beside_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
  if (file < 0) return failed(errno);
  if (!WriteAll(file, bytes) || rename(beside_.c_str(), save_.c_str()) != 0) {
    const int error = errno;
    // A folder that stands in the save's place is kept aside, and the save goes where it stood.
    if ((error == EISDIR || error == ENOTEMPTY || error == EEXIST) && SetAside(save_) &&
        rename(beside_.c_str(), save_.c_str()) == 0) {
      LogError("Something that stood in the save's place is set aside");
    } else {
      close(file);
      unlink(beside_.c_str());
      return failed(error);
    }
  }
  if (!worker_.joinable()) {
    const std::lock_guard lock(mutex_);
    SyncInPlace(Job{file, folder, generation});
    return {};
  }
  {
    const std::lock_guard lock(mutex_);
    // A later file takes the place of one that waits: only the newest is the save.
    if (job_) {
      close(job_->file);
      close(job_->folder);
    }
    job_ = Job{file, folder, generation};
  }
  changed_.notify_all();
  return {};
}

WriteFault SaveWriter::WaitForSync() {
  std::unique_lock lock(mutex_);
  hurry_ = true;
  changed_.notify_all();
  changed_.wait(lock, [&] { return !job_ && !syncing_; });
  hurry_ = false;
  return syncFault_;
}

int SaveWriter::SyncError() {
  const std::lock_guard lock(mutex_);
  return syncError_;
}

void SaveWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return job_ || ending_; });
    if (!job_) return;
    // The commits of a busy moment are synced once, as the newest holds all of them.
    changed_.wait_for(lock, kGathering, [&] { return ending_ || hurry_; });
    const Job job = *std::exchange(job_, std::nullopt);
    syncing_ = true;
    lock.unlock();
    const int error = SyncAndClose(job);
    lock.lock();
    syncing_ = false;
    Count(job, error);
    changed_.notify_all();
  }
}

int SaveWriter::SyncAndClose(const Job& job) {
  int error = 0;
  // A file system that cannot sync a folder keeps its renames all the same.
  if (fsync(job.file) != 0 || (fsync(job.folder) != 0 && errno != EINVAL)) error = errno;
  close(job.file);
  close(job.folder);
  return error;
}

void SaveWriter::Count(const Job& job, int error) {
  syncFault_ = error == 0 ? WriteFault::None : Fault(error);
  syncError_ = error;
  if (error == 0)
    synced_ = std::max<std::uint64_t>(synced_, job.generation);
  else
    LogError("The save is not yet on the disk: {}", Cause(syncFault_));
}

void SaveWriter::SyncInPlace(const Job& job) {
  Count(job, SyncAndClose(job));
}

} // namespace zestova
