/*
 * Splits, trims and parses text without copying it, so the views returned are valid only as long
 * as the caller's text.
 */
#include "data/lists/list_text.h"

namespace zestova {

// "a,,b" gives three pieces, the middle one empty, and an empty text gives one empty piece.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// " 12 " gives 12, while "1 2", "+5" and an empty text give nothing.
std::optional<int> ParseDecimal(std::string_view text) {
  return ParseNumber<int>(TrimBlanks(text));
}

} // namespace zestova
