#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace zestova {

/// Times a stretch of work on the calling thread by what the thread did itself: its processor time, and the time that
/// it waited for work aside (Aside) to end. What the system kept it waiting for, a busy disk, memory being freed or a
/// processor given to other work, is left out, so that a busy, rationed or shared machine does not lengthen it. A
/// frame that waits for the disk is found by running on a disk whose syncs take processor time (tests/slow_disk).
/// Where the system does not tell the thread's processor time, this is the wall clock. Made and read on one thread.
class OwnTime {
public:
  /// What the system has counted for the calling thread so far.
  struct Counts {
    std::chrono::steady_clock::time_point now;
    std::chrono::nanoseconds processor{}, aside{}, ready{};
    long waits = 0;
    bool told = false;
  };

  OwnTime();
  double Milliseconds() const;
  /// What the time so far was made of, for a test that finds it too long: the wall clock, the processor time, the
  /// waits for work aside, the time that the thread stood ready to run and its count of waits of any kind.
  std::string Account() const;

private:
  Counts start_;
};

} // namespace zestova
