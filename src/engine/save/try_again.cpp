/*
 * Makes a call up to four times with 50 ms between, so a lasting disk error costs at least 150 ms
 * of sleep.
 */
#include "engine/save/try_again.h"

#include "engine/core/write_fault.h"

#include <cerrno>
#include <chrono>
#include <thread>

namespace zestova {
namespace {

constexpr int kTries = 4;
constexpr auto kBetweenTries = std::chrono::milliseconds(50);

} // namespace

bool TryAgain(const std::function<bool()>& call) {
  for (int tryNumber = 1;; ++tryNumber) {
    // Cleared so that an old error cannot pass for this call's.
    errno = 0;
    if (call()) return true;
    if (tryNumber == kTries || errno == 0 || WriteFaultOf(errno) != WriteFault::DiskError) return false;
    std::this_thread::sleep_for(kBetweenTries);
  }
}

} // namespace zestova
