#include "drive/own_time.h"

#include "engine/core/descriptor.h"

#include <cstdio>
#include <fcntl.h>

namespace zestova {
namespace {

/// Nanoseconds that this thread has stood ready to run without a processor, or 0 where the system does not say.
std::int64_t ReadyNanoseconds() {
  // The second of the three figures; the file stays open, as a thread's own file is read each step.
  thread_local const Descriptor schedule(open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC));
  char text[96] = {};
  if (!schedule || pread(schedule.Get(), text, sizeof text - 1, 0) <= 0) return 0;
  long long running = 0, ready = 0;
  return std::sscanf(text, "%lld %lld", &running, &ready) == 2 ? ready : 0;
}

} // namespace

OwnTime::OwnTime() : start_(std::chrono::steady_clock::now()), readyAtStart_(ReadyNanoseconds()) {}

double OwnTime::Milliseconds() const {
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start_;
  return wall.count() - double(ReadyNanoseconds() - readyAtStart_) / 1e6;
}

} // namespace zestova
