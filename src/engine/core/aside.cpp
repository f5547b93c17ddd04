#include "engine/core/aside.h"

#include <atomic>

namespace zestova {
namespace {

std::atomic<int> worksUnderWay = 0;

} // namespace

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
