/*
 * Turns the saved text of stars into a table of worlds and levels, and back.
 */
#include "sidegame/state/star_record.h"

#include "data/lists/list_text.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace zestova::sidegame {
namespace {

std::string_view TakeUpTo(std::string_view& text, char separator) {
  const std::string_view first = text.substr(0, text.find(separator));
  // The last piece has no separator after it, so the cut is limited to what is left.
  text.remove_prefix(std::min(first.size() + 1, text.size()));
  return first;
}

int ReadEntry(std::string_view entry, int fallback) {
  const int stars = ParseNumber<int>(entry).value_or(fallback);
  return stars >= kLockedLevel && stars <= kMostStars ? stars : fallback;
}

} // namespace

StarRecord ParseStarRecord(std::string_view text) {
  StarRecord record;
  for (WorldStars& world : record) {
    std::string_view entries = TakeUpTo(text, '%');
    bool reached = true;
    for (int& stars : world) {
      // A text starting "3!9!9" reads as 3, 0, -1: 9 is out of range, so the first becomes open
      // after a won level and the next locked.
      stars = ReadEntry(TakeUpTo(entries, '!'), reached ? kOpenLevel : kLockedLevel);
      reached = stars > 0;
    }
  }
  return record;
}

std::string FormatStarRecord(const StarRecord& record) {
  return fmt::format("{}%{}%{}", fmt::join(record[0], "!"), fmt::join(record[1], "!"), fmt::join(record[2], "!"));
}

} // namespace zestova::sidegame
