#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zestova::cbor {

// CBOR written by hand, for files that the game's own writers would never make.

enum Kind { kUnsigned, kNegative, kBytes, kText, kArray, kMap, kTag, kSimple };

/// The head of an item of that kind, with its count or length in the shortest form.
inline std::string Head(Kind kind, std::uint64_t count) {
  const auto first = [&](int form) { return std::string(1, char(kind << 5 | form)); };
  if (count < 24) return first(int(count));
  const int bytes = count <= 0xff ? 1 : count <= 0xffff ? 2 : count <= 0xffff'ffff ? 4 : 8;
  std::string head = first(bytes == 1 ? 24 : bytes == 2 ? 25 : bytes == 4 ? 26 : 27);
  for (int byte = bytes - 1; byte >= 0; --byte) head += char(count >> (8 * byte));
  return head;
}

inline std::string Text(std::string_view text) {
  return Head(kText, text.size()) + std::string(text);
}

/// A restaurant's cache file of `size` bytes whose first list holds as many empty texts as fit.
inline std::string ItemHeavyRestaurantList(std::size_t size) {
  const std::string head =
      Head(kMap, 1) + Text("plstDatVar") + Head(kMap, 5) + Text("version") + Text("V1") + Text("plistTargets");
  const std::string tail = Text("plistTargets2") + Head(kArray, 0) + Text("kitchenUpgradePrices") + Head(kArray, 0) +
                           Text("productUpgradePrices") + Head(kArray, 0);
  const std::size_t items = size - head.size() - tail.size() - Head(kArray, size).size();
  return head + Head(kArray, items) + std::string(items, char(Head(kText, 0)[0])) + tail;
}

/// The cross-promotion's cache file of `size` bytes whose list of ads holds as many empty texts as fit.
inline std::string ItemHeavyAdList(std::size_t size) {
  const std::string head = Head(kMap, 2) + Text("allowCustomAds") + "\xf5" + Text("allAdsDic");
  const std::size_t items = size - head.size() - Head(kArray, size).size();
  return head + Head(kArray, items) + std::string(items, char(Head(kText, 0)[0]));
}

} // namespace zestova::cbor
