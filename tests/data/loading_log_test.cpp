/*
 * Calls LoadingOverlay in a BareRun, where it throws, and checks that the debug log still gives
 * the reason.
 */
#include "data/loading/loading_script.h"
#include "engine/bare_run.h"
#include "support/debug_log.h"

namespace zestova {
namespace {

using LoadingWithoutItsTemplate = BareRun;

TEST_F(LoadingWithoutItsTemplate, SaysSoBeforeItFails) {
  const std::string log = DebugLogOf([&] { EXPECT_THROW(LoadingOverlay(run), std::runtime_error); });
  EXPECT_THAT(log, testing::HasSubstr("Couldnt find loading screen"));
}

} // namespace
} // namespace zestova
