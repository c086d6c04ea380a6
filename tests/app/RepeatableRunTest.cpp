// The same seed gives the same game: nothing that decides play may hang on where
// things sit in memory, on the clock, on the machine or on how long a run may last.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShippedGameOptions.h"
#include "app/autopilot/AutoplayCommand.h"
#include "engine/core/FileSystem.h"
#include "support/EverythingDoneSave.h"
#include "support/GameFixture.h"

namespace {

struct PlayedRun {
  std::string report;
  std::string save;
};

PlayedRun Read(const std::string& report, const std::string& dataDir) {
  return {engine::FileSystem::ReadAllText(report).value_or(""),
          engine::FileSystem::ReadAllText(dataDir + "/Saves/app_data.dat").value_or("")};
}

// From a first level with everything bought, so the run leaves it within a minute
// and plays on into the next level's own start.
PlayedRun PlayOnFromALevelEnd(const std::string& folder) {
  const std::string data = folder + "/data";
  std::filesystem::create_directories(data + "/Saves");
  engine::FileSystem::WriteAllText(data + "/Saves/app_data.dat", testing_support::EverythingDoneSave().ToJson());
  app::Options o = testing_support::ShippedGameOptions(data);
  o.command = app::Command::Autoplay;
  o.minutes = 4.0;
  o.seed = 5;
  o.reportFile = folder + "/report.json";
  EXPECT_EQ(app::RunAutoplay(o), 0);
  return Read(o.reportFile, data);
}

TEST(RepeatableRun, TwoRunsInOneProcessWithTheHeapShiftedBetweenThemPlayTheSame) {
  testing_support::TempFolder first;
  testing_support::TempFolder second;
  const PlayedRun a = PlayOnFromALevelEnd(first.path);
  // Blocks of many sizes held across the second run: whatever it allocates lands elsewhere.
  std::vector<std::unique_ptr<char[]>> shift;
  for (size_t i = 0; i < 3000; ++i) shift.push_back(std::make_unique<char[]>(16 + (i * 7919) % 4096));
  const PlayedRun b = PlayOnFromALevelEnd(second.path);
  ASSERT_NE(nlohmann::json::parse(a.report)["level"].get<int>(), 1) << "the run got past the level end: " << a.report;
  EXPECT_EQ(a.report, b.report);
  EXPECT_EQ(a.save, b.save);
}

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Two processes at once (each with its own addresses), one with its data in memory and
// one on disk, one with a limit on its length that it never reaches.
TEST(RepeatableRun, TheSameSeedInTwoProcessesGivesByteIdenticalSavesAndReportsOverThreeLevels) {
  testing_support::TempFolder disk;
  const std::string memory =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm/juicestand-repeat-" + std::to_string(::getpid()) : disk.path + "/memory";
  const std::string program = Quoted(JUICESTAND_EXECUTABLE);
  const std::string common = " autoplay --levels 3 --seed 3 --quiet --assets " + Quoted(testing_support::ShippedAssetsDir());
  const std::string one = program + common + " --data-dir " + Quoted(memory + "/data") + " --report " + Quoted(memory + "/report.json");
  const std::string two = program + common + " --minutes 300 --data-dir " + Quoted(disk.path + "/data") +
                          " --report " + Quoted(disk.path + "/report.json");
  const std::string both = "(" + one + " > /dev/null 2>&1; echo $? > " + Quoted(disk.path + "/one.status") + ") & " +
                           two + " > /dev/null 2>&1; echo $? > " + Quoted(disk.path + "/two.status") + "; wait";
  ASSERT_EQ(Shell("bash -c " + Quoted(both)), 0);
  EXPECT_EQ(engine::FileSystem::ReadAllText(disk.path + "/one.status").value_or(""), "0\n");
  EXPECT_EQ(engine::FileSystem::ReadAllText(disk.path + "/two.status").value_or(""), "0\n");
  const PlayedRun a = Read(memory + "/report.json", memory + "/data");
  const PlayedRun b = Read(disk.path + "/report.json", disk.path + "/data");
  std::error_code ec;
  std::filesystem::remove_all(memory, ec);
  ASSERT_FALSE(a.report.empty());
  EXPECT_EQ(nlohmann::json::parse(a.report)["levelsCompleted"].get<int>(), 3) << a.report;
  EXPECT_EQ(a.report, b.report);
  EXPECT_EQ(a.save, b.save);
  EXPECT_FALSE(a.save.empty());
}

}  // namespace
