/*
 * Plays the game without a window through RunHeadless and judges each run by what it leaves
 * behind: its exit code, its standard error and the files in its data folder. The tests take their
 * options from RunOptions and work in temporary folders of their own, which they prepare before
 * the run because RunHeadless goes from start-up to quitting in one call. One test follows a good
 * first start, and the others put an obstacle in the way. Settings, saves or folders that cannot
 * be used must give exit code 1 and a cause on standard error, whereas a malformed remote
 * configuration costs only a warning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShippedGameOptions.h"
#include "app/HeadlessRunner.h"
#include "engine/core/FileSystem.h"
#include "engine/core/FolderLock.h"
#include "support/GameFixture.h"

namespace {

// Five seconds is also the play time the fresh-save test expects to find in the save, so the two
// change together.
app::Options RunOptions(const std::string& dataDir, const std::string& assetsDir) {
  app::Options o = testing_support::ShippedGameOptions(dataDir, assetsDir);
  o.command = app::Command::Run;
  o.seconds = 5.0;
  return o;
}

TEST(HeadlessRun, AFreshDataFolderGetsTheFreshSaveAndTheLevelOneStart) {
  testing_support::TempFolder folder;
  // This folder is not created here; the run has to make it.
  const std::string data = folder.path + "/empty";
  ASSERT_EQ(app::RunHeadless(RunOptions(data, testing_support::ShippedAssetsDir())), 0);
  const auto save = engine::FileSystem::ReadAllText(data + "/Saves/app_data.dat");
  ASSERT_TRUE(save);
  game::SaveData saved = game::SaveData::FromJson(*save).data;
  EXPECT_NEAR(saved.playTime, 5.0f, 0.05f) << "quitting writes the play time";
  // Fields that a run changes are checked one by one and then set back to their defaults, so that
  // the single comparison with a fresh save below covers what is left.
  saved.playTime = 0;
  EXPECT_EQ(saved.totalCustomerCame, 1) << "the first customer has come in";
  saved.totalCustomerCame = 0;
  game::SaveData fresh;
  fresh.tutorialStage = 0;  // the tutorial has begun, at its first stage
  EXPECT_EQ(saved, fresh);
  const auto analytics = engine::FileSystem::ReadAllText(data + "/services/analytics.jsonl");
  ASSERT_TRUE(analytics);
  // Matches the raw text of the log, so the order of the keys and the absence of spaces count.
  EXPECT_NE(analytics->find(R"("progression01":"1","status":"Start")"), std::string::npos);
}

TEST(HeadlessRun, BrokenSettingsStopStartUpWithoutTouchingTheSave) {
  testing_support::TempFolder folder;
  const std::string assets = folder.path + "/assets";
  // A full copy leaves the settings file as the only thing wrong, and the shipped assets stay
  // untouched.
  std::filesystem::copy(testing_support::ShippedAssetsDir(), assets, std::filesystem::copy_options::recursive);
  // The closing brace is left out, so the text is not valid JSON.
  engine::FileSystem::WriteAllText(assets + "/game_settings.json", R"({"levelEndingWaitDuration": 2)");
  const std::string data = folder.path + "/data";
  testing::internal::CaptureStderr();
  EXPECT_EQ(app::RunHeadless(RunOptions(data, assets)), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("game_settings.json"), std::string::npos) << err;
  EXPECT_FALSE(engine::FileSystem::Exists(data + "/Saves/app_data.dat"));
}

// Runs the game headless and gives its exit code and standard error.
struct RunOutcome {
  int exitCode;
  std::string err;
};
// Only one capture of standard error can be active at a time, so a caller must not have started
// its own. Standard output is left to the caller.
RunOutcome RunOn(const app::Options& options) {
  testing::internal::CaptureStderr();
  const int code = app::RunHeadless(options);
  return {code, testing::internal::GetCapturedStderr()};
}

TEST(HeadlessRun, SavesThatFailAreReportedWithExitOneAndTheirCause) {
  testing_support::TempFolder folder;
  const std::string data = folder.path + "/data";
  std::filesystem::create_directories(data);
  // A plain file under the folder's name makes it impossible to create a save inside, whatever
  // rights the user running the test has.
  engine::FileSystem::WriteAllText(data + "/Saves", "a file where the save folder belongs");
  const RunOutcome run = RunOn(RunOptions(data, testing_support::ShippedAssetsDir()));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("progress was not saved"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(data + "/Saves"), std::string::npos) << run.err;
}

TEST(HeadlessRun, StartUpStopsWithExitOneAndTouchesNothingWhenTheDataCannotBeUsed) {
  // prepare may spoil the data folder or the options; cause is a piece of the message the run must
  // then print.
  struct Case {
    const char* name;
    void (*prepare)(const std::string& data, app::Options& options);
    const char* cause;
  };
  const Case cases[] = {
      {"a save that cannot be read",
       [](const std::string& data, app::Options&) {
         // Makes a folder under the save file's own name, so the path exists but cannot be read as
         // a file.
         std::filesystem::create_directories(data + "/Saves/app_data.dat");
       },
       "cannot read the save file"},
      {"a remote configuration that is a folder",
       [](const std::string& data, app::Options& o) { o.remoteConfigFile = data; }, "is a folder"},
      {"a remote configuration that is missing",
       [](const std::string& data, app::Options& o) { o.remoteConfigFile = data + "/none.json"; }, "No such file"},
  };
  for (const Case& c : cases) {
    testing_support::TempFolder folder;
    const std::string data = folder.path + "/data";
    std::filesystem::create_directories(data);
    app::Options options = RunOptions(data, testing_support::ShippedAssetsDir());
    c.prepare(data, options);
    std::vector<std::string> before;
    // Listed after prepare, so what the case itself put there counts as already present, and a
    // file or folder the run left behind would show up as an extra path.
    for (const auto& e : std::filesystem::recursive_directory_iterator(data)) before.push_back(e.path().string());
    const RunOutcome run = RunOn(options);
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_NE(run.err.find(c.cause), std::string::npos) << c.name << ": " << run.err;
    std::vector<std::string> after;
    for (const auto& e : std::filesystem::recursive_directory_iterator(data)) after.push_back(e.path().string());
    EXPECT_EQ(after, before) << c.name;
  }
}

TEST(HeadlessRun, ASecondGameOnTheSameDataFolderSaysItIsInUse) {
  testing_support::TempFolder folder;
  std::string error;
  engine::FolderLock::Outcome outcome{};
  // Must stay in scope until the run is over, since it stands for the first game holding the
  // folder. Both sides live in one process here, so the lock has to refuse a second taker from the
  // same process too.
  const auto firstGame = engine::FolderLock::Acquire(folder.path, outcome, error);
  ASSERT_TRUE(firstGame) << error;
  const RunOutcome run = RunOn(RunOptions(folder.path, testing_support::ShippedAssetsDir()));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("is in use"), std::string::npos) << run.err;
  EXPECT_FALSE(engine::FileSystem::Exists(folder.path + "/Saves"));
}

TEST(HeadlessRun, AMalformedRemoteConfigurationIsAWarningAndTheDefaults) {
  testing_support::TempFolder folder;
  const std::string remote = folder.path + "/remote.json";
  // 1e400 is written as a proper JSON number but lies beyond the range of a double, which ends
  // near 1.8e308.
  engine::FileSystem::WriteAllText(remote, R"({"target_framerate": 1e400})");
  app::Options options = RunOptions(folder.path + "/data", testing_support::ShippedAssetsDir());
  options.remoteConfigFile = remote;
  options.quiet = false;
  // The run is not quiet here, so its standard output is captured and dropped, while RunOn
  // captures standard error for the check.
  testing::internal::CaptureStdout();
  const RunOutcome run = RunOn(options);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("warning: remote config"), std::string::npos) << run.err;
}

}  // namespace
