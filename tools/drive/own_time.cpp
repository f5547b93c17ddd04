#include "drive/own_time.h"

#include "engine/core/descriptor.h"

#include <cstdio>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>

namespace zestova {
namespace {

OwnTime::Counts Read() {
  OwnTime::Counts counts{.now = std::chrono::steady_clock::now()};
  // Nanoseconds on a processor, then standing ready for one; the file stays open, as it is read each step.
  thread_local const Descriptor schedule(open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC));
  char text[96] = {};
  long long running = 0, ready = 0;
  rusage usage{};
  if (schedule && pread(schedule.Get(), text, sizeof text - 1, 0) > 0 &&
      std::sscanf(text, "%lld %lld", &running, &ready) == 2 && getrusage(RUSAGE_THREAD, &usage) == 0) {
    counts = {counts.now, running, ready, usage.ru_nvcsw, true};
  }
  return counts;
}

double ToMilliseconds(std::int64_t nanoseconds) {
  return double(nanoseconds) / 1e6;
}

} // namespace

OwnTime::OwnTime() : start_(Read()) {}

double OwnTime::Milliseconds() const {
  const Counts end = Read();
  const double wall = std::chrono::duration<double, std::milli>(end.now - start_.now).count();
  if (!start_.told || !end.told) return wall;
  // The processor time leaves out what the machine under the system took; the wall clock must do where a wait counts.
  if (end.waits == start_.waits) return ToMilliseconds(end.runningNs - start_.runningNs);
  return wall - ToMilliseconds(end.readyNs - start_.readyNs);
}

std::string OwnTime::Account() const {
  const Counts end = Read();
  const double wall = std::chrono::duration<double, std::milli>(end.now - start_.now).count();
  if (!start_.told || !end.told) return fmt::format("{:.1f} ms on the wall clock; the system tells no more", wall);
  return fmt::format("{:.1f} ms on the wall clock, {:.1f} ms on a processor, {:.1f} ms ready to run, {} waits", wall,
                     ToMilliseconds(end.runningNs - start_.runningNs), ToMilliseconds(end.readyNs - start_.readyNs),
                     end.waits - start_.waits);
}

} // namespace zestova
