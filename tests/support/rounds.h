#pragma once

#include <cstdlib>

namespace zestova {

/// How often a test of chance rolls its dice. For a long run, ZESTOVA_THOROUGH=20 in the environment multiplies it.
inline int Rounds(int usual) {
  const char* factor = std::getenv("ZESTOVA_THOROUGH");
  return factor ? usual * std::atoi(factor) : usual;
}

} // namespace zestova
