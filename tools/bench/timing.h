/*
 * Times a piece of work in milliseconds on a steady clock and reduces collected samples to a
 * percentile.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace zestova {

/// On a clock that all processes share.
inline double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double MsTaken(const Work& work) {
  const double start = NowMs();
  work();
  return NowMs() - start;
}

// With 400 samples, 99 percent reads sorted index 396. Empty samples, or 100 percent, make at()
// throw.
inline double Percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * percent / 100);
}

inline double Median(std::vector<double> samples) {
  return Percentile(std::move(samples), 50);
}

} // namespace zestova
