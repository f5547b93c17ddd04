#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zestova {

/// The address of this game's ad list in the downloaded index of all games, or nothing (and a line in the log) when
/// the index cannot be read or has no list for it.
std::optional<std::string> FindListAddress(std::string_view indexXml);

} // namespace zestova
