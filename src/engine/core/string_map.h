#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace zestova {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map by name whose lookups take a string_view and allocate nothing.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

} // namespace zestova
