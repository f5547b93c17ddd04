#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace zestova {

/// Times a stretch of work on the calling thread as the work itself took it, leaving out the time that a busy, rationed
/// or shared machine kept the thread from running. A stretch in which the thread never waited for anything is its
/// processor time alone; one in which it waited for a lock, a file or another thread is the wall clock less the time
/// that it stood ready to run, so that the wait counts in full. Where the system does not tell these times, this is the
/// wall clock. Made and read on one thread.
class OwnTime {
public:
  /// What the system has counted for the calling thread so far.
  struct Counts {
    std::chrono::steady_clock::time_point now;
    std::int64_t runningNs = 0, readyNs = 0;
    long waits = 0;
    bool told = false;
  };

  OwnTime();
  double Milliseconds() const;
  /// What the time so far was made of, for a test that finds it too long: the wall clock, the processor time, the
  /// waits and the time that the thread stood ready.
  std::string Account() const;

private:
  Counts start_;
};

} // namespace zestova
