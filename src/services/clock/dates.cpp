/*
 * Stores moments as ISO text in the save, reads the date format of HTTP headers, and formats
 * seconds for countdowns. Unreadable input gives a fallback or an empty optional, and negative
 * durations read as zero.
 */
#include "services/clock/dates.h"

#include <algorithm>
#include <fmt/core.h>
#include <iomanip>
#include <sstream>

#include "engine/save/save_store.h"

namespace zestova {

DateTime GetDate(const SaveStore& prefs, std::string_view key) {
  return ParseIso(prefs.GetString(key)).value_or(kMinimumDate);
}

void SetDate(SaveStore& prefs, std::string_view key, DateTime moment) {
  prefs.SetString(key, ToIso(moment));
}

float SecondsSince(const SaveStore& prefs, std::string_view key, DateTime now) {
  // A missing date counts as kMinimumDate, which gives a very long time and not 0.
  return std::max(float((now - GetDate(prefs, key)).count()), 0.f);
}

std::optional<DateTime> ParseHttpDate(std::string_view text) {
  using namespace std::chrono;
  std::istringstream in{std::string(text)};
  // Month and day names are English in HTTP whatever the device's language.
  in.imbue(std::locale::classic());
  std::tm parts{};
  std::string zone;
  if (!(in >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S") >> zone) || zone != "GMT") return std::nullopt;
  // std::tm counts years from 1900 and months from 0, so January 2027 arrives as 127 and 0.
  const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  // Turns away days the month does not have, such as 31 February.
  if (!date.ok()) return std::nullopt;
  return sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

std::string HoursMinutesSeconds(long long seconds) {
  seconds = std::max(seconds, 0LL);
  // 3661 seconds give 1 hour and a rest of 61, which becomes "01:01".
  return fmt::format("{:02}:{}", seconds / 3600, MinutesSeconds(seconds % 3600));
}

std::string MinutesSeconds(long long seconds) {
  seconds = std::max(seconds, 0LL);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string ShortTimeLeft(long long seconds) {
  if (seconds >= 3600) return HoursMinutesSeconds(seconds);
  if (seconds >= 60) return MinutesSeconds(seconds);
  return fmt::format("{:02}", std::max(seconds, 0LL));
}

} // namespace zestova
