#include "engine/core/aside.h"

#include <atomic>

namespace zestova {
namespace {

std::atomic<int> worksUnderWay = 0;
thread_local std::chrono::nanoseconds timeWaited{};

} // namespace

std::chrono::nanoseconds TimeWaitedForWorkAside() {
  return timeWaited;
}

WaitingForWorkAside::~WaitingForWorkAside() {
  timeWaited += std::chrono::steady_clock::now() - start_;
}

bool IsAnyWorkAside() {
  return worksUnderWay.load() > 0;
}

WorkUnderWay::WorkUnderWay() {
  ++worksUnderWay;
}

WorkUnderWay::~WorkUnderWay() {
  if (counts_) --worksUnderWay;
}

} // namespace zestova
