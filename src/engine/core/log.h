#pragma once

#include <fmt/core.h>
#include <string_view>

namespace zestova {

enum class LogLevel { Debug, Error };

/// The debug log goes to the terminal when it is on, and costs nothing when it is off.
void SetVerboseLog(bool verbose);
bool LogIsVerbose();
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  if (LogIsVerbose()) WriteLog(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A line marked as an error. It is not a fault: see Faults for what must never happen.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  if (LogIsVerbose()) WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace zestova
