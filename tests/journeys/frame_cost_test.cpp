#include "support/process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

// Counting allocations takes a program of its own. These two figures are the same on every machine.
TEST(FrameCost, ABusyKitchenTakesFewDrawCallsAndAllocatesOnlyToCreate) {
  Process bench({Process::Built("zestova-bench"), "--trial", "counts"});
  ASSERT_EQ(bench.Finish(), EXIT_SUCCESS) << bench.Errors();
  const auto counts = nlohmann::json::parse(bench.Output());
  EXPECT_LE(counts.at("drawCalls"), 30);
  EXPECT_EQ(counts.at("steadyAllocations"), 0);
  EXPECT_GT(counts.at("steadyFrames"), 0);
}

} // namespace
} // namespace zestova
