/*
 * Keeps the tallies behind Aside: work under way is counted across all threads, while time waited
 * is kept for each thread apart.
 */
#include "engine/core/aside.h"

#include "engine/core/log.h"

#include <atomic>

namespace zestova {
namespace {

std::atomic<int> worksUnderWay = 0;
std::atomic<bool> toldOfNoThread = false;
thread_local std::chrono::nanoseconds timeWaited{};

} // namespace

std::chrono::nanoseconds TimeWaitedForWorkAside() {
  return timeWaited;
}

WaitingForWorkAside::~WaitingForWorkAside() {
  timeWaited += std::chrono::steady_clock::now() - start_;
}

void NoThreadForWorkAside(const std::system_error& refusal) {
  if (!toldOfNoThread.exchange(true))
    LogError("No thread can be made ({}): work meant to go aside is done within frames", refusal.what());
}

bool IsAnyWorkAside() {
  return worksUnderWay.load() > 0;
}

WorkUnderWay::WorkUnderWay() {
  ++worksUnderWay;
}

WorkUnderWay::~WorkUnderWay() {
  // One that was moved from has handed its count on, so each work is subtracted once.
  if (counts_) --worksUnderWay;
}

} // namespace zestova
