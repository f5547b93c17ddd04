/*
 * Advances a 64-bit state by a constant and mixes it into each number, from which the ranges and
 * fractions are drawn.
 */
#include "engine/core/random.h"

namespace zestova {

std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened to 64 bits, as high - low can overflow an int.
  return int(low + std::int64_t(Next() % std::uint64_t(std::int64_t(high) - low)));
}

float Random::Range(float low, float high) {
  return low + (high - low) * Fraction();
}

float Random::Fraction() {
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return float(Next() >> 40) / (1 << 24);
}

} // namespace zestova
