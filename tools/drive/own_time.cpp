/*
 * Reads the calling thread's counters at construction and again at each query, and reports the
 * differences. If either reading lacks the processor time, both queries fall back to the wall
 * clock. Ready time and waits serve the account only and stay 0 where they cannot be read.
 */
#include "drive/own_time.h"

#include "engine/core/aside.h"
#include "engine/core/descriptor.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>

namespace zestova {
namespace {

OwnTime::Counts Read() {
  OwnTime::Counts counts{.now = std::chrono::steady_clock::now(), .aside = TimeWaitedForWorkAside()};
  timespec processor{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor) != 0) return counts;
  counts.processor = std::chrono::seconds(processor.tv_sec) + std::chrono::nanoseconds(processor.tv_nsec);
  counts.told = true;
  // For the account alone: nanoseconds on a processor, then standing ready for one. The file stays open, as it is
  // read each step.
  thread_local const Descriptor schedule(open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC));
  char text[96] = {};
  long long running = 0, ready = 0;
  // Reading at offset 0 gets fresh figures from the same open file. The byte held back keeps the
  // text terminated for sscanf.
  if (schedule && pread(schedule.Get(), text, sizeof text - 1, 0) > 0 &&
      std::sscanf(text, "%lld %lld", &running, &ready) == 2)
    counts.ready = std::chrono::nanoseconds(ready);
  if (rusage usage{}; getrusage(RUSAGE_THREAD, &usage) == 0) counts.waits = usage.ru_nvcsw;
  return counts;
}

double Milliseconds(std::chrono::nanoseconds span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

} // namespace

OwnTime::OwnTime() : start_(Read()) {}

double OwnTime::Milliseconds() const {
  const Counts end = Read();
  // The qualified name is needed because this member hides the free function.
  if (!start_.told || !end.told) return zestova::Milliseconds(end.now - start_.now);
  // With 3 ms on a processor, 2 ms waiting for work aside and 10 ms held up otherwise, this gives
  // 5 ms, not 15.
  return zestova::Milliseconds(end.processor - start_.processor + end.aside - start_.aside);
}

std::string OwnTime::Account() const {
  const Counts end = Read();
  const double wall = zestova::Milliseconds(end.now - start_.now);
  if (!start_.told || !end.told) return fmt::format("{:.1f} ms on the wall clock; the system tells no more", wall);
  return fmt::format("{:.1f} ms on the wall clock, {:.1f} ms on a processor, {:.1f} ms waiting for work aside, "
                     "{:.1f} ms ready to run, {} waits",
                     wall, zestova::Milliseconds(end.processor - start_.processor),
                     zestova::Milliseconds(end.aside - start_.aside), zestova::Milliseconds(end.ready - start_.ready),
                     end.waits - start_.waits);
}

} // namespace zestova
