#pragma once

#include "engine/core/log.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zestova {

/// What the debug log, as --verbose shows it, says while `act` runs.
inline std::string DebugLogOf(const std::function<void()>& act) {
  const bool wasVerbose = LogIsVerbose();
  testing::internal::CaptureStderr();
  SetVerboseLog(true);
  act();
  SetVerboseLog(wasVerbose);
  return testing::internal::GetCapturedStderr();
}

} // namespace zestova
