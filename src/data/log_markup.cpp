/*
 * Wraps a message in rich-text tags. The message goes in as it is, so calls can be nested to
 * combine styles.
 */
#include "data/log_markup.h"

#include <fmt/core.h>

namespace zestova {

std::string Colored(std::string_view message, Colors color) {
  // The enum value is the index here, so the names must keep the order of Colors: Colors::blue is
  // 2 and picks "blue". A new colour needs the same position in both.
  constexpr std::string_view kNames[] = {"aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
                                         "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
                                         "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"};
  return Colored(message, kNames[int(color)]);
}

std::string Colored(std::string_view message, std::string_view colorCode) {
  return fmt::format("<color={0}>{1}</color>", colorCode, message);
}

std::string Sized(std::string_view message, int size) {
  return fmt::format("<size={0}>{1}</size>", size, message);
}

std::string Bold(std::string_view message) {
  return fmt::format("<b>{0}</b>", message);
}

std::string Italics(std::string_view message) {
  return fmt::format("<i>{0}</i>", message);
}

} // namespace zestova
