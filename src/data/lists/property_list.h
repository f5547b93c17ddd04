#pragma once

#include "engine/core/string_map.h"

#include <optional>

namespace zestova {

using PropertyList = StringMap<std::string>;

/// Reads a flat XML property list of string and integer values. It cuts the text at the tags and decodes nothing.
/// Nothing when the text is no such list or its keys and values do not pair up one to one.
std::optional<PropertyList> ManipulateXMLString(std::string_view xmlFile);

} // namespace zestova
