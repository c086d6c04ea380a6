// The demo a bare juicestand plays where no window can open: a game of its own in a
// temporary folder, whatever the player's data folder holds, and a closing line
// whose frame time and game time add up.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ShippedGameOptions.h"
#include "app/HeadlessRunner.h"
#include "app/WindowLauncher.h"
#include "engine/core/FileSystem.h"
#include "support/GameFixture.h"

namespace {

// Every file under folder with what it holds.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    files[e.path().string()] = e.is_regular_file() ? engine::FileSystem::ReadAllText(e.path()).value_or("?") : "dir";
  return files;
}

// Sets an environment variable for as long as it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { _old ? (void)::setenv(_name, _old->c_str(), 1) : (void)::unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(HeadlessDemo, PlaysInATemporaryFolderThatGoesAwayAndLeavesThePlayersDataAsItWas) {
  testing_support::TempFolder player;
  testing_support::TempFolder temporary;
  // The player has started a game once: a fresh save at the tutorial's first step.
  app::Options once = testing_support::ShippedGameOptions(player.path);
  once.command = app::Command::Run;
  once.frames = 1;
  ASSERT_EQ(app::RunHeadless(once), 0);
  const auto before = Snapshot(player.path);

  const ScopedEnv data("JUICESTAND_DATA_DIR", player.path);
  const ScopedEnv tmp("TMPDIR", temporary.path);
  app::Options bare = testing_support::ShippedGameOptions("");
  bare.quiet = false;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = app::RunHeadlessDemo(bare);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(code, 0) << err;

  EXPECT_EQ(Snapshot(player.path), before);
  EXPECT_TRUE(std::filesystem::is_empty(temporary.path)) << "the demo's folder is removed";
  EXPECT_EQ(err, "") << "the demo's plain log lines stay off the terminal";

  // 600 frames of 1/60 s; a rewarded ad the autopilot watches holds game time still meanwhile.
  EXPECT_NE(out.find("10-second headless demo"), std::string::npos) << out;
  const size_t played = out.find("the demo played ");
  ASSERT_NE(played, std::string::npos) << out;
  long long frames = 0;
  double frameSeconds = 0, gameSeconds = 0, adSeconds = 0;
  ASSERT_EQ(std::sscanf(out.c_str() + played,
                        "the demo played %lld frames (%lf s), %lf game seconds (game time stood still for %lf s",
                        &frames, &frameSeconds, &gameSeconds, &adSeconds),
            4)
      << out;
  EXPECT_EQ(frames, 600);
  EXPECT_NEAR(frameSeconds, 10.0, 1e-3);
  EXPECT_GT(adSeconds, 0.0);
  EXPECT_NEAR(gameSeconds + adSeconds, frameSeconds, 2e-3) << out;
}

}  // namespace
