/*
 * Lets the monkey play from three starting saves, once on saves left alone and once on saves it
 * spoils, and passes when the run reports no problem.
 */
#include "monkey/monkey.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zestova {
namespace {

/// A short stretch of what zestova-monkey does for hours.
using MonkeyPlay = testing::TestWithParam<StartingSave>;

TEST_P(MonkeyPlay, BreaksNothing) {
  const TempFolder folder;
  EXPECT_EQ(LetMonkeyPlay({.save = GetParam(), .seconds = 400, .folder = folder.Path()}).problem, "");
}

TEST_P(MonkeyPlay, BreaksNothingOnSpoiltSaves) {
  const TempFolder folder;
  // The seed is the starting save's own number, so a failing run can be played again with the same
  // plan.
  const MonkeyPlan plan{.seed = std::uint64_t(GetParam()),
                        .save = GetParam(),
                        .seconds = 300,
                        .spoilsSaves = true,
                        .folder = folder.Path()};
  EXPECT_EQ(LetMonkeyPlay(plan).problem, "");
}

// Names each case after its save, which tells a failure's starting point at once.
INSTANTIATE_TEST_SUITE_P(From, MonkeyPlay,
                         testing::Values(StartingSave::Empty, StartingSave::MidCampaign, StartingSave::Finished),
                         [](const auto& each) { return NameOf(each.param); });

} // namespace
} // namespace zestova
