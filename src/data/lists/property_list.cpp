#include "data/lists/property_list.h"

#include "data/lists/list_text.h"

namespace zestova {
namespace {

/// Moves `rest` to the next opening tag of a key or a value. False when there is none.
bool SkipToElement(std::string_view& rest) {
  for (std::size_t at; (at = rest.find('<')) != rest.npos; rest.remove_prefix(1)) {
    rest.remove_prefix(at);
    if (rest.starts_with("<key>") || rest.starts_with("<string>") || rest.starts_with("<integer>")) return true;
  }
  return false;
}

/// Takes the element off the front of `rest`, if that is what stands there, and gives its text.
std::optional<std::string_view> TakeElement(std::string_view& rest, std::string_view open, std::string_view close) {
  if (!rest.starts_with(open)) return std::nullopt;
  const std::size_t end = rest.find('<', open.size());
  if (end == rest.npos || !rest.substr(end).starts_with(close)) return std::nullopt;
  const std::string_view text = rest.substr(open.size(), end - open.size());
  rest.remove_prefix(end + close.size());
  return TrimBlanks(text);
}

} // namespace

std::optional<PropertyList> ManipulateXMLString(std::string_view xmlFile) {
  if (xmlFile.size() > kLongestFlatList) return std::nullopt;
  PropertyList list;
  for (std::string_view rest = xmlFile; SkipToElement(rest);) {
    if (list.size() == kMostFlatListEntries) return std::nullopt;
    const auto key = TakeElement(rest, "<key>", "</key>");
    if (!key || !SkipToElement(rest)) return std::nullopt;
    auto value = TakeElement(rest, "<string>", "</string>");
    if (!value) value = TakeElement(rest, "<integer>", "</integer>");
    if (!value || !list.emplace(*key, *value).second) return std::nullopt;
  }
  // An error page must not pass for a list without entries.
  if (list.empty() && xmlFile.find("<dict") == xmlFile.npos) return std::nullopt;
  return list;
}

} // namespace zestova
