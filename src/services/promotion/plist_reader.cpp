/*
 * Turns the XML text of a property list into nested values, using pugixml for the markup. Parse
 * checks the length, loads the document and hands the top dictionary to ReadDictionary, which
 * calls ReadValue for its values; that one calls back for dictionaries and arrays, one level
 * deeper. Refusals are thrown as std::runtime_error, so a caller gets a whole list or none.
 */
#include "services/promotion/plist_reader.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "data/lists/list_text.h"
#include "engine/core/string_map.h"

namespace zestova {

namespace {

constexpr int kDeepestNesting = 32;

PlistValue ReadValue(pugi::xml_node node, int depth);

template <class Number>
Number ReadNumber(pugi::xml_node node) {
  const std::optional<Number> number = ParseNumber<Number>(TrimBlanks(node.text().get()));
  if (!number || !std::isfinite(*number)) throw std::runtime_error("A number cannot be read");
  return *number;
}

PlistReader ReadDictionary(pugi::xml_node node, int depth) {
  PlistReader dictionary;
  StringMap<std::size_t> positions;
  // Keys and values alternate as siblings, so each round moves on by two. A last key without a
  // value gives ReadValue an empty node, which it refuses.
  for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling().next_sibling()) {
    if (std::string_view(key.name()) != "key") throw std::runtime_error("A value has no key");
    const auto [position, isNew] = positions.emplace(key.text().get(), dictionary.entries.size());
    // A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 becomes a=3,
    // b=2.
    if (isNew) dictionary.entries.push_back({position->first, {}});
    dictionary.entries[position->second].value = ReadValue(key.next_sibling(), depth + 1);
  }
  return dictionary;
}

PlistValue ReadValue(pugi::xml_node node, int depth) {
  // The top dictionary is level 0, so a value at level 32 is read and one at 33 is refused. This
  // bounds the recursion.
  if (depth > kDeepestNesting) throw std::runtime_error("The list is nested too deeply");
  const std::string_view kind = node.name();
  if (kind == "string") return {std::string(node.text().get())};
  if (kind == "integer") return {ReadNumber<int>(node)};
  if (kind == "real") return {ReadNumber<float>(node)};
  if (kind == "true" || kind == "false") return {kind == "true"};
  if (kind == "dict") return {ReadDictionary(node, depth)};
  if (kind != "array") throw std::runtime_error("Unsupported");
  std::vector<PlistValue> items;
  for (const pugi::xml_node item : node.children()) items.push_back(ReadValue(item, depth + 1));
  return {std::move(items)};
}

} // namespace

PlistReader PlistReader::Parse(std::string_view xml) {
  if (xml.size() > kLongestDocument) throw std::runtime_error("The list is too long");
  pugi::xml_document document;
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw std::runtime_error(result.description());
  }
  // A missing child gives a null node, and asking that for a child gives another, so one check
  // covers both steps.
  const pugi::xml_node root = document.child("plist").child("dict");
  if (!root) throw std::runtime_error("The document is no property list");
  return ReadDictionary(root, 0);
}

const PlistValue* PlistReader::Find(std::string_view key) const {
  const auto found = std::ranges::find(entries, key, &PlistEntry::key);
  return found == entries.end() ? nullptr : &found->value;
}

void PlistValue::ThrowWrongKind() {
  throw std::runtime_error("A value is of the wrong kind");
}

} // namespace zestova
