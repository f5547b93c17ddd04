#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace zestova {

/// Some work is under way on the thread of an Aside, so virtual time must keep to the real clock, as for a download.
bool IsAnyWorkAside();

/// How long the calling thread has waited for work aside to end, in all: a frame that waits for the work takes as long
/// as one that does it.
std::chrono::nanoseconds TimeWaitedForWorkAside();

/// Adds the time from its making to its end to the calling thread's TimeWaitedForWorkAside.
class WaitingForWorkAside {
public:
  WaitingForWorkAside() = default;
  WaitingForWorkAside(const WaitingForWorkAside&) = delete;
  ~WaitingForWorkAside();

private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Says once in the log that work meant to go aside is done in place, and why.
void NoThreadForWorkAside(const std::system_error& refusal);

/// Counts as work under way from the moment an Aside is made until its work ends.
class WorkUnderWay {
public:
  WorkUnderWay();
  WorkUnderWay(WorkUnderWay&& other) noexcept : counts_(std::exchange(other.counts_, false)) {}
  WorkUnderWay& operator=(WorkUnderWay&&) = delete;
  ~WorkUnderWay();

private:
  bool counts_ = true;
};

/// Work that runs on a thread of its own, so that no frame waits for it; a routine takes its result on the game loop,
/// as it does a download's:
///
///     Aside<std::optional<Pixels>> decoding([bytes] { return DecodePicture(bytes, 2048); });
///     co_await Until([&] { return decoding.IsDone(); });
///
/// The work shares nothing with the game but the log and the files that it is given: it reads no save and touches no
/// run. Letting go of it before it is done waits for it, so that a file being written is whole when the game ends;
/// once it is done, its thread ends by itself, so that no frame waits for that either.
///
/// Where no thread can be made (a player's limit of processes, or of memory), the work is done in place, within the
/// frame that makes the Aside: slower, but done.
template <class Result>
class Aside {
public:
  template <class Work>
  explicit Aside(Work work) {
    auto task =
        std::make_shared<std::packaged_task<Result()>>([work = std::move(work), underWay = WorkUnderWay()]() mutable {
          const WorkUnderWay ending = std::move(underWay);
          return work();
        });
    result_ = task->get_future();
    try {
      thread_ = std::thread([task] { (*task)(); });
    } catch (const std::system_error& refusal) {
      NoThreadForWorkAside(refusal);
      (*task)();
    }
  }
  Aside(const Aside&) = delete;
  ~Aside() {
    if (!thread_.joinable()) return;
    // A result that was taken is done.
    if (!result_.valid() || IsDone()) {
      thread_.detach();
    } else {
      const WaitingForWorkAside waiting;
      thread_.join();
    }
  }

  bool IsDone() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  /// Once, when it is done. Throws what the work threw.
  Result Take() {
    const WaitingForWorkAside waiting;
    return result_.get();
  }

private:
  std::future<Result> result_;
  std::thread thread_;
};

} // namespace zestova
