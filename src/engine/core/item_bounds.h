#pragma once

#include <cstddef>
#include <string_view>

namespace zestova {

/// How much structured input from outside may hold. Its bytes are bounded where it is read; these bound the work and
/// the memory that its items take, which may be many times its size.
struct ItemBounds {
  /// Every value, key and container counts as one.
  std::size_t items;
  int depth;
};

/// False when the JSON text holds more items than the bounds or nests deeper. It builds nothing and stops at the
/// first item too many. A text that is no JSON passes, so that the parser can say where it goes wrong.
bool JsonIsWithin(std::string_view text, ItemBounds bounds);

/// True when the bytes are one CBOR item of definite lengths, and nothing after it, within the bounds, with no tags,
/// and with no length or count larger than the bytes that are left for it. It builds nothing.
bool CborIsWithin(std::string_view bytes, ItemBounds bounds);

} // namespace zestova
