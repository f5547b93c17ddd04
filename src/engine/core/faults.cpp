/*
 * Logs and keeps each different fault once; when 200 are kept, further ones are dropped without a
 * log line.
 */
#include "engine/core/faults.h"

#include "engine/core/log.h"

#include <algorithm>

namespace zestova {

void Faults::Report(std::string what) {
  constexpr std::size_t kMostKept = 200;
  if (list_.size() >= kMostKept || std::ranges::find(list_, what) != list_.end()) return;
  LogError("Fault: {}", what);
  list_.push_back(std::move(what));
}

} // namespace zestova
