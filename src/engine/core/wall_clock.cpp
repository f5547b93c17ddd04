/*
 * Converts between moments and ISO text, and derives local times and days from a clock's UTC
 * offset. Local and DayOf rest on the virtual UtcOffset, so they work the same for the system's
 * clock and the virtual one.
 */
#include "engine/core/wall_clock.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <fmt/core.h>

namespace zestova {

namespace chrono = std::chrono;

std::string ToIso(DateTime moment) {
  // Floor, not truncation, keeps the time of day positive before 1970: one second before the epoch
  // is day -1 at 23:59:59.
  const auto day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(moment - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<DateTime> ParseIso(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00T00:00:00Z";
  // Only these lengths pass, so the index into kForm below stays within its 20 characters.
  if (text.size() != 10 && text.size() != 19 && text.size() != 20) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kForm[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != kForm[i]) return std::nullopt;
  }
  const auto number = [&](std::size_t at, std::size_t digits = 2) {
    int value = 0;
    // A field past the end reads as 0, so a date alone means midnight UTC.
    if (at < text.size()) std::from_chars(&text[at], text.data() + at + digits, value);
    return value;
  };
  const chrono::year_month_day date = chrono::year(number(0, 4)) / number(5) / number(8);
  // date.ok() refuses days that the month lacks, such as 30 February.
  if (!date.ok() || number(11) > 23 || number(14) > 59 || number(17) > 59) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(number(11)) + chrono::minutes(number(14)) + chrono::seconds(number(17));
}

chrono::local_seconds WallClock::Local(DateTime moment) const {
  // With an offset of one hour, 23:30 UTC becomes 00:30 on the next day, which DayOf then returns.
  return chrono::local_seconds(moment.time_since_epoch() + UtcOffset(moment));
}

chrono::local_days WallClock::DayOf(DateTime moment) const {
  return chrono::floor<chrono::days>(Local(moment));
}

DateTime SystemClock::Now() const {
  return chrono::floor<chrono::seconds>(chrono::system_clock::now());
}

chrono::seconds SystemClock::UtcOffset(DateTime moment) const {
  const std::time_t time = moment.time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  return chrono::seconds(local.tm_gmtoff);
}

DateTime VirtualClock::Now() const {
  // Part seconds stay in elapsed_ and add up across calls to Advance: 0.6 twice gives 1.2, read as
  // one second.
  return start_ + chrono::seconds(std::int64_t(std::floor(elapsed_)));
}

} // namespace zestova
