/*
 * Joins an SVG file with the style and the sheets it uses, checks the result and lists the sprites
 * it asks for. Include follows data-uses depth first and appends each file's content to the markup
 * after that of the files it uses. CheckReferences needs the finished markup, so it runs after
 * both includes. Sprite requests come from the file alone, so sprites of the sheets it uses are
 * not baked again with it.
 */
#include "sheet.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

namespace fs = std::filesystem;

pugi::xml_document Parse(const std::string& text, const fs::path& file) {
  pugi::xml_document document;
  // With empty text the file is read from disk; otherwise its path only names the source in
  // errors.
  const auto result = text.empty() ? document.load_file(file.c_str()) : document.load_string(text.c_str());
  if (!result) {
    throw std::runtime_error(file.string() + ": " + result.description() + " at byte " + std::to_string(result.offset));
  }
  return document;
}

void Include(const fs::path& artFolder, const fs::path& file, Sheet& sheet) {
  // A file goes in once, however many sheets use it. This also ends circular uses and keeps ids
  // from being defined twice; normalising makes "a/../b.svg" and "b.svg" the same.
  if (!sheet.sources.insert(file.lexically_normal()).second) return;
  const pugi::xml_document document = Parse({}, file);
  std::istringstream uses(document.child("svg").attribute("data-uses").value());
  for (std::string other; uses >> other;) Include(artFolder, artFolder / other, sheet);

  std::ostringstream markup;
  // Prints only what is inside the root, so several files can share one. Raw format adds no
  // whitespace that could show up in text.
  for (const pugi::xml_node node : document.child("svg").children()) node.print(markup, "", pugi::format_raw);
  sheet.markup += markup.str();
}

// The renderer draws nothing for a broken reference and says nothing either.
void CheckReferences(const Sheet& sheet) {
  // The joined pieces have no common root, which XML requires.
  const pugi::xml_document document = Parse("<svg>" + sheet.markup + "</svg>", sheet.file);
  std::set<std::string> ids;
  for (const pugi::xpath_node found : document.select_nodes("//@id")) {
    const std::string id = found.attribute().value();
    if (!ids.insert(id).second) throw std::runtime_error(sheet.file.string() + ": id \"" + id + "\" is defined twice");
  }
  // Pugixml prints attributes in double quotes, so the first pattern also finds references that
  // were written with single ones.
  for (const auto& [opening, closing] : {std::pair<std::string, char>{"href=\"#", '"'}, {"url(#", ')'}}) {
    for (auto at = sheet.markup.find(opening); at != std::string::npos; at = sheet.markup.find(opening, at)) {
      // Moving past the opening makes the next search go on from here: "url(#glow)" yields "glow".
      at += opening.size();
      const std::string id = sheet.markup.substr(at, sheet.markup.find(closing, at) - at);
      if (!ids.contains(id)) throw std::runtime_error(sheet.file.string() + ": nothing defines \"" + id + "\"");
    }
  }
}

std::optional<std::array<double, 4>> FourNumbers(const pugi::xml_attribute attribute) {
  if (!attribute) return std::nullopt;
  std::array<double, 4> numbers{};
  std::istringstream text(attribute.value());
  // Numbers are separated by spaces: "0 0 64 64" is read, "0,0,64,64" throws.
  if (!(text >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3])) {
    throw std::runtime_error(std::string(attribute.name()) + " needs four numbers, not \"" + attribute.value() + "\"");
  }
  return numbers;
}

} // namespace

Sheet ReadSheet(const fs::path& artFolder, const fs::path& file) {
  Sheet sheet;
  sheet.file = file;
  Include(artFolder, artFolder / "style.svg", sheet);
  Include(artFolder, file, sheet);
  CheckReferences(sheet);

  const pugi::xml_document document = Parse({}, file);
  for (const pugi::xpath_node found : document.select_nodes("//*[@data-sprite]")) {
    const pugi::xml_node node = found.node();
    const std::string id = node.attribute("id").value();
    const std::string name = node.attribute("data-sprite").value();
    if (id.empty()) throw std::runtime_error(file.string() + ": a sprite has no id");
    // An empty data-sprite names the sprite after its id. Without data-box the box stays unset,
    // and Paint measures it.
    sheet.sprites.push_back({id, name.empty() ? id : name, FourNumbers(node.attribute("data-box")),
                             FourNumbers(node.attribute("data-slice")), node.attribute("data-scale").as_double(1)});
  }
  return sheet;
}

} // namespace bake
