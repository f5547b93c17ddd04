#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zestova {

/// Empty pieces are kept.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
std::string_view TrimBlanks(std::string_view text);
/// A decimal integer that fits an int, with nothing but blanks around it.
std::optional<int> ParseDecimal(std::string_view text);

} // namespace zestova
