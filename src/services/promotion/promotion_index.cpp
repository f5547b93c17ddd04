/*
 * Looks up the game's own entry in the parsed index and turns the parser's exceptions into a log
 * line and an empty result.
 */
#include "services/promotion/promotion_index.h"

#include "engine/core/log.h"
#include "services/promotion/plist_reader.h"

#include <stdexcept>

namespace zestova {
namespace {

/// This game's number in the index.
constexpr std::string_view kAdOrvNumber = "10";

} // namespace

std::optional<std::string> FindListAddress(std::string_view indexXml) {
  try {
    const PlistReader index = PlistReader::Parse(indexXml);
    // An entry that is no string makes As throw, and the handler below treats that like an
    // unreadable index.
    if (const PlistValue* address = index.Find(kAdOrvNumber)) return address->As<std::string>();
    Log("The cross-promotion index has no list for this game");
  } catch (const std::runtime_error& error) {
    LogError("The cross-promotion index cannot be read: {}", error.what());
  }
  return std::nullopt;
}

} // namespace zestova
