/*
 * Walks through CBOR item by item, without recursion and without building values, to bound how
 * deeply it can nest.
 */
#include "data/lists/cache_file.h"

namespace zestova {
namespace {

enum CborKind { kBytes = 2, kText, kArray, kMap };
constexpr int kFirstLongForm = 24, kLastLongForm = 27;
constexpr int kMostContainers = 500;

} // namespace

// Counts all arrays and maps, not the actual depth, which can never be greater than that count.
// Data that is cut short passes, since only nesting is judged here.
bool NestsShallowly(std::string_view cbor) {
  int containers = 0;
  for (std::size_t at = 0; at < cbor.size();) {
    const auto head = std::uint8_t(cbor[at++]);
    const int kind = head >> 5, form = head & 31;
    // Items of open length nest too, and the game writes none.
    if (form > kLastLongForm) return false;
    std::uint64_t length = form < kFirstLongForm ? form : 0;
    // Forms 24 to 27 announce 1, 2, 4 or 8 length bytes, highest first.
    for (int bytes = form < kFirstLongForm ? 0 : 1 << (form - kFirstLongForm); bytes > 0 && at < cbor.size(); --bytes) {
      length = length << 8 | std::uint8_t(cbor[at++]);
    }
    // The cap keeps a huge length from wrapping the position round; it still ends the loop.
    if (kind == kBytes || kind == kText) at += std::min<std::uint64_t>(length, cbor.size());
    if ((kind == kArray || kind == kMap) && ++containers > kMostContainers) return false;
  }
  return true;
}

} // namespace zestova
