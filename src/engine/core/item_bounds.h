#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zestova {

/// How much structured input from outside may hold. Its bytes are bounded where it is read; these bound the work and
/// the memory that its items take, which may be many times its size.
struct ItemBounds {
  /// Every value, key and container counts as one.
  std::size_t items;
  int depth;
};

/// What keeps an input from the bounds. CutShort: it ends before what it counts or opens, or within an item.
/// Foreign: it holds what the game's writers never write (a tag, an open length, bytes after its end).
enum class Beyond { Nothing, TooMany, TooDeep, CutShort, Foreign };

/// Whether the JSON text holds more items than the bounds or nests deeper. It builds nothing and stops at the first
/// item too many. A text that is no JSON is Nothing, so that the parser can say where it goes wrong.
Beyond JsonBeyond(std::string_view text, ItemBounds bounds);
inline bool JsonIsWithin(std::string_view text, ItemBounds bounds) {
  return JsonBeyond(text, bounds) == Beyond::Nothing;
}

/// Nothing when the bytes are one CBOR item of definite lengths, and nothing after it, within the bounds, with no
/// tags, and with no length or count larger than the bytes that are left for it. It builds nothing.
Beyond CborBeyond(std::string_view bytes, ItemBounds bounds);
inline bool CborIsWithin(std::string_view bytes, ItemBounds bounds) {
  return CborBeyond(bytes, bounds) == Beyond::Nothing;
}

/// For a message, what is wrong as what is counted: "it holds more than 1000 keys, values, lists and objects in all".
std::string WordsFor(Beyond beyond, ItemBounds bounds);

} // namespace zestova
