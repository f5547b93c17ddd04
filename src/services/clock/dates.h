#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"

namespace zestova {

class SaveStore;

/// What a missing or unreadable date counts as.
inline constexpr DateTime kMinimumDate{};

DateTime GetDate(const SaveStore& prefs, std::string_view key);
void SetDate(SaveStore& prefs, std::string_view key, DateTime moment);
/// From the saved date to `now`; 0 when the clock has been put back behind it.
float SecondsSince(const SaveStore& prefs, std::string_view key, DateTime now);

/// "Sun, 31 Jan 2027 09:00:00 GMT"
std::optional<DateTime> ParseHttpDate(std::string_view text);

/// "01:01:01" and "61:01". Less than nothing reads as zero.
std::string HoursMinutesSeconds(long long seconds);
std::string MinutesSeconds(long long seconds);
/// Without the leading parts that are zero: "01:01:01", "01:01", "59".
std::string ShortTimeLeft(long long seconds);

} // namespace zestova
