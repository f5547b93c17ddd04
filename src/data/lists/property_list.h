#pragma once

#include "engine/core/string_map.h"

#include <optional>

namespace zestova {

using PropertyList = StringMap<std::string>;

/// The largest flat list that is read. The game's own lists hold at most 70 entries in 5 kB; a list that is larger by
/// far is damaged, and reading it whole would hold up the frame.
inline constexpr std::size_t kLongestFlatList = 64 * 1024;
inline constexpr std::size_t kMostFlatListEntries = 1000;

/// Reads a flat XML property list of string and integer values. It cuts the text at the tags and decodes nothing.
/// Nothing when the text is no such list, its keys and values do not pair up one to one, or it is larger than the
/// bounds above.
std::optional<PropertyList> ManipulateXMLString(std::string_view xmlFile);

} // namespace zestova
