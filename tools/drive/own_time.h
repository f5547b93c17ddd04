#pragma once

#include <chrono>
#include <cstdint>

namespace zestova {

/// Times a stretch of work on the calling thread as the work itself took it: the wall clock less the time that the
/// thread stood ready to run while the machine gave its processors to others, or held them back under a quota. Waiting
/// for a lock, a file or another thread counts in full. Where the system does not tell that time, this is the wall
/// clock. Made and read on one thread.
class OwnTime {
public:
  OwnTime();
  double Milliseconds() const;

private:
  std::chrono::steady_clock::time_point start_;
  std::int64_t readyAtStart_;
};

} // namespace zestova
