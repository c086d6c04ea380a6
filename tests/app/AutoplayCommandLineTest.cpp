/*
 * Checks how the autoplay command's arguments become options, and that limits of zero or less are
 * refused with an exit code instead of starting a run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

// Puts a program name first, as in a real argv, so the tests list just the arguments. Standard
// error is captured and dropped to keep refusal messages out of the test output.
app::ParseResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "juicestand");
  testing::internal::CaptureStderr();
  app::ParseResult r = app::ParseCommandLine(static_cast<int>(args.size()), args.data());
  testing::internal::GetCapturedStderr();
  return r;
}

TEST(AutoplayCommandLine, TakesMinutesLevelsSeedReportAndTheCommonOptions) {
  const auto r = Parse({"autoplay", "--minutes", "2.5", "--levels", "3", "--seed", "9", "--report", "r.json",
                        "--data-dir", "/tmp/d", "--ads", "none"});
  ASSERT_EQ(r.outcome, app::ParseOutcome::Proceed);
  EXPECT_EQ(r.options.command, app::Command::Autoplay);
  EXPECT_EQ(*r.options.minutes, 2.5);
  EXPECT_EQ(*r.options.levels, 3);
  EXPECT_EQ(r.options.seed, 9u);
  EXPECT_EQ(r.options.reportFile, "r.json");
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_FALSE(r.options.adsAvailable);
  EXPECT_TRUE(Parse({"play", "--autopilot"}).options.autopilot);
}

TEST(AutoplayCommandLine, RefusesRunsThatCannotEnd) {
  for (const std::vector<const char*>& bad : std::vector<std::vector<const char*>>{
           {"autoplay", "--minutes", "0"}, {"autoplay", "--minutes", "-1"}, {"autoplay", "--levels", "0"}}) {
    // A refusal is the Exit outcome with code 2; the failure message shows the rejected value, the
    // third argument.
    const auto r = Parse(bad);
    EXPECT_EQ(r.outcome, app::ParseOutcome::Exit) << bad[2];
    EXPECT_EQ(r.exitCode, 2) << bad[2];
  }
}

}  // namespace
