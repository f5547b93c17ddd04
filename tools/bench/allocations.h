#pragma once

#include <cstdint>

namespace zestova {

/// How often this thread has called `new`. Linking this replaces the program's operators.
std::uint64_t AllocationsSoFar();

} // namespace zestova
