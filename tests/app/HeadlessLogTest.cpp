// Where the debug log goes when the game plays headless: its plain lines to the data
// folder's log file, and to the terminal only with --verbose; warnings reach both.

#include <gtest/gtest.h>

#include <string>

#include "ShippedGameOptions.h"
#include "app/DataPaths.h"
#include "app/HeadlessRunner.h"
#include "engine/core/FileSystem.h"
#include "support/GameFixture.h"

namespace {

// Lines the first level logs within half a minute of play: a cup served, the ad
// network's callbacks and impressions, the interstitial cooldown.
const char* const kPlainLines[] = {"Cup price: ", "interCooldown: ", "ReardedVideoOnAdAvailable",
                                   "Juice - script: ", "Juice-script: "};

struct Played {
  int exitCode;
  std::string err;
  std::string dataLog;
};

Played PlayHalfAMinute(const std::string& folder, bool verbose, const std::string& alsoTo = "") {
  app::Options o = testing_support::ShippedGameOptions(folder + "/data");
  o.command = app::Command::Run;
  o.autopilot = true;
  o.seconds = 30.0;
  o.quiet = false;
  o.verbose = verbose;
  o.logFile = alsoTo;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = app::RunHeadless(o);
  const std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  return {code, err, engine::FileSystem::ReadAllText(app::DebugLogPath(o.dataDir)).value_or("")};
}

TEST(HeadlessLog, PlainLinesGoToTheDataFolderLogAndToTheTerminalOnlyWhenVerbose) {
  for (const bool verbose : {false, true}) {
    testing_support::TempFolder folder;
    const Played run = PlayHalfAMinute(folder.path, verbose);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : kPlainLines) {
      EXPECT_NE(run.dataLog.find(line), std::string::npos) << line;
      EXPECT_EQ(run.err.find(line) != std::string::npos, verbose) << "verbose " << verbose << ": " << line;
    }
    if (!verbose) EXPECT_EQ(run.err, "");
  }
}

TEST(HeadlessLog, TheLogFileOptionGetsTheSameLinesAndTheDataFolderKeepsItsOwn) {
  testing_support::TempFolder folder;
  const std::string copy = folder.path + "/copy.log";
  const Played run = PlayHalfAMinute(folder.path, false, copy);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(engine::FileSystem::ReadAllText(copy).value_or(""), run.dataLog);
  EXPECT_NE(run.dataLog.find("Cup price: "), std::string::npos);

  // Named as the data folder's own log, it is written once, not twice over.
  testing_support::TempFolder other;
  const Played same = PlayHalfAMinute(other.path, false, app::DebugLogPath(other.path + "/data"));
  ASSERT_EQ(same.exitCode, 0) << same.err;
  EXPECT_EQ(same.dataLog, run.dataLog);
}

TEST(HeadlessLog, EachRunAppendsAndALogGrownLargeIsMovedAsideFirst) {
  testing_support::TempFolder folder;
  app::Options o = testing_support::ShippedGameOptions(folder.path);
  o.command = app::Command::Run;
  o.frames = 1;
  const std::string log = app::DebugLogPath(folder.path);
  ASSERT_EQ(app::RunHeadless(o), 0);
  const std::string oneRun = engine::FileSystem::ReadAllText(log).value_or("");
  ASSERT_NE(oneRun, "");
  ASSERT_EQ(app::RunHeadless(o), 0);
  EXPECT_EQ(engine::FileSystem::ReadAllText(log).value_or("").find(oneRun), 0u);
  EXPECT_FALSE(engine::FileSystem::Exists(log + ".1"));

  const std::string large(app::kDebugLogKeptBytes + 1, 'x');
  engine::FileSystem::WriteAllText(log, large);
  ASSERT_EQ(app::RunHeadless(o), 0);
  EXPECT_EQ(engine::FileSystem::ReadAllText(log + ".1").value_or(""), large);
  const std::string fresh = engine::FileSystem::ReadAllText(log).value_or("");
  EXPECT_TRUE(!fresh.empty() && fresh.size() < 100000 && fresh.find(large.substr(0, 100)) == std::string::npos)
      << "only this run's lines: " << fresh.substr(0, 80);
}

}  // namespace
