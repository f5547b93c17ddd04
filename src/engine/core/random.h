#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace zestova {

/// A small random source that gives the same numbers for the same seed on every machine.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `low` up to but not including `high`; `low` when there is nothing between them.
  int Range(int low, int high);
  float Range(float low, float high);
  float Fraction();

  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Range(0, int(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int last = int(std::size(list)) - 1; last > 0; --last) std::swap(list[last], list[Range(0, last + 1)]);
  }

private:
  std::uint64_t Next();

  std::uint64_t state_;
};

} // namespace zestova
