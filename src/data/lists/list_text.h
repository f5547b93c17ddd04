#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace zestova {

/// Empty pieces are kept.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
std::string_view TrimBlanks(std::string_view text);
/// The whole text as one number that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

/// A decimal integer that fits an int, with nothing but blanks around it.
std::optional<int> ParseDecimal(std::string_view text);

} // namespace zestova
