/*
 * Each constructor reads an XML asset and hands the text to ParseXML, where ReadRecords runs a
 * lambda on the matching elements under the root `xml`. The lambda builds one record through the
 * field helpers and appends it to the public list. A missing field or a bad integer throws
 * std::invalid_argument, which ReadRecords catches and logs, so the caller sees a shorter list and
 * no exception.
 */
#include "sidegame/lists/parsers.h"

#include "data/lists/list_text.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace zestova::sidegame {
namespace {

template <class Field>
std::string TextOf(Field field) {
  if (!field) throw std::invalid_argument("a field is missing");
  return field.as_string();
}

std::string ChildText(pugi::xml_node record, const std::string& name) {
  const pugi::xml_node child = record.child(name.c_str());
  if (!child) throw std::invalid_argument(name + " is missing");
  return child.text().as_string();
}

int Integer(const std::string& text) {
  const std::optional<int> value = ParseNumber<int>(text);
  if (!value) throw std::invalid_argument("'" + text + "' is no integer");
  return *value;
}

template <class Read>
void ReadRecords(std::string_view xml, const char* element, Read read) {
  pugi::xml_document document;
  // Trimming lets a number that stands on its own line in the file reach Integer without the line
  // breaks around it.
  document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
  try {
    // Without an `xml` root the node is null and has no children, so the list stays empty and
    // nothing is logged.
    for (const pugi::xml_node record : document.child("xml").children(element)) read(record);
  } catch (const std::invalid_argument& error) {
    LogError("The {} list ends early: {}", element, error.what());
  }
}

} // namespace

LevelsParser::LevelsParser(Run&) {
  ParseXML(ReadAsset("Levels/Levels.xml"));
}

void LevelsParser::ParseXML(std::string_view xml) {
  ReadRecords(xml, "level", [this](pugi::xml_node record) {
    LevelStruct level{.levelNumber = Integer(record.attribute("number").value()),
                      .levelGoal = Integer(ChildText(record, "goal")),
                      .levelUnlockedItem = Integer(ChildText(record, "unlockedItem"))};
    for (std::size_t world = 0; world < level.levelUnlockedTitleWorld.size(); ++world) {
      level.levelUnlockedTitleWorld[world] = ChildText(record, fmt::format("unlockedTitleWorld{}", world + 1));
      level.levelUnlockedMessageWorld[world] = ChildText(record, fmt::format("unlockedMessageWorld{}", world + 1));
    }
    // Appended after all its fields are read, so a throw above leaves no half-filled level behind.
    ListOfLevels.push_back(std::move(level));
  });
}

LevelsParser::LevelStruct LevelsParser::Level(int number) const {
  const int count = int(ListOfLevels.size());
  // With three levels, Level(5) gives number 5 with the third goal, while Level(0) gives the first
  // level. On an empty list at() throws std::out_of_range.
  if (number > count) return {.levelNumber = number, .levelGoal = ListOfLevels.at(count - 1).levelGoal};
  return ListOfLevels.at(std::max(number, 1) - 1);
}

CharacterParser::CharacterParser(Run&) {
  ParseXML(ReadAsset("Characters/Characters.xml"));
}

void CharacterParser::ParseXML(std::string_view xml) {
  ReadRecords(xml, "character", [this](pugi::xml_node record) {
    ListOfCharacters.push_back({TextOf(record.attribute("name")), Integer(ChildText(record, "maxtip")),
                                Integer(ChildText(record, "patience"))});
  });
}

} // namespace zestova::sidegame
