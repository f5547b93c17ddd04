#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace zestova {

namespace {

/// Work aside writes to it too, so its lines are written one at a time.
spdlog::logger& Terminal() {
  static spdlog::logger logger = [] {
    spdlog::logger made("zestova", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T.%e %^%l%$ %v");
    made.set_level(spdlog::level::off);
    return made;
  }();
  return logger;
}

} // namespace

void SetVerboseLog(bool verbose) {
  Terminal().set_level(verbose ? spdlog::level::debug : spdlog::level::off);
}

bool LogIsVerbose() {
  return Terminal().should_log(spdlog::level::debug);
}

void WriteLog(LogLevel level, std::string_view line) {
  Terminal().log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::debug, line);
}

} // namespace zestova
