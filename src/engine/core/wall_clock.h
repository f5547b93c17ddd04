#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zestova {

using DateTime = std::chrono::sys_seconds;

/// "2027-01-31T09:00:00Z", whatever the locale.
std::string ToIso(DateTime moment);
/// Takes the form above, with or without the "Z", or a date alone.
std::optional<DateTime> ParseIso(std::string_view text);

/// The device's date and time. It can jump either way, because the player can set it.
class WallClock {
public:
  virtual ~WallClock() = default;
  virtual DateTime Now() const = 0;
  /// How far the player's time zone is ahead of UTC at that moment.
  virtual std::chrono::seconds UtcOffset(DateTime moment) const = 0;

  std::chrono::local_seconds Local(DateTime moment) const;
  std::chrono::local_days DayOf(DateTime moment) const;
  std::chrono::local_days Today() const { return DayOf(Now()); }
};

class SystemClock final : public WallClock {
public:
  DateTime Now() const override;
  std::chrono::seconds UtcOffset(DateTime moment) const override;
};

/// A clock in UTC that moves only when told to.
class VirtualClock final : public WallClock {
public:
  explicit VirtualClock(DateTime start) : start_(start) {}
  void Advance(double seconds) { elapsed_ += seconds; }
  DateTime Now() const override;
  std::chrono::seconds UtcOffset(DateTime) const override { return {}; }

private:
  DateTime start_;
  double elapsed_ = 0;
};

} // namespace zestova
