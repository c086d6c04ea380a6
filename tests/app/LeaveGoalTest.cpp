#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "ShippedGameOptions.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/AutoplayCommand.h"
#include "engine/core/FileSystem.h"
#include "game/core/SaveData.h"
#include "support/EverythingDoneSave.h"
#include "support/GameFixture.h"

namespace {

class LeaveGoalTest : public testing_support::GameFixture {
 protected:
  // Lets the autopilot play until the next level has begun, at most `seconds`.
  void PlayIntoTheNextLevel(app::Autopilot& pilot, int seconds) {
    for (int frame = 0; frame < 64 * seconds && pilot.level() < 2; ++frame) {
      pilot.BeforeFrame();
      Step();
    }
  }
};

// Everything bought and opened, and coins that a new level must not keep.
game::SaveData EverythingDone() {
  game::SaveData save = testing_support::EverythingDoneSave();
  save.coin = 123;
  return save;
}

TEST_F(LeaveGoalTest, WithTheDockOpenTheAutopilotWalksToItPressesNextAndTheNextLevelStartsAfresh) {
  WriteSave(EverythingDone());
  Launch();
  app::Autopilot pilot(*world);
  PlayIntoTheNextLevel(pilot, 90);
  ASSERT_EQ(pilot.level(), 2) << pilot.activity();
  StepSeconds(1.0);

  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.levelNumber, 2);
  EXPECT_EQ(saved.coin, 0) << "a new level starts with its own balance";
  EXPECT_TRUE(std::none_of(saved.zonesOpened.begin(), saved.zonesOpened.end(), [](bool open) { return open; }));
  EXPECT_TRUE(saved.furniturePurchased.empty());
  EXPECT_EQ(saved.lemonadeLevel, 0);
  EXPECT_EQ(saved.tutorialStage, game::kTutorialStageOfANewLevel) << "no tutorial on the next level";

  const std::string analytics = AnalyticsLines();
  const size_t complete = analytics.find(R"("progression01":"1","status":"Complete")");
  const size_t nextStart = analytics.find(R"("progression01":"2","status":"Start")");
  ASSERT_NE(complete, std::string::npos) << analytics;
  ASSERT_NE(nextStart, std::string::npos) << analytics;
  EXPECT_LT(complete, nextStart);
}

// The last purchase opens the dock while its window is still open over the store's
// exit control: the window is closed before the autopilot goes out to the dock.
TEST_F(LeaveGoalTest, ThePurchaseThatOpensTheDockIsFinishedAndItsWindowClosedBeforeTheWayOut) {
  for (const bool speed : {true, false}) {
    SCOPED_TRACE(speed ? "the last speed level" : "the last stack level");
    game::SaveData save = EverythingDone();
    (speed ? save.playerLevel : save.stackLimitLevel) -= 1;
    save.coin = 1000000;
    WriteSave(save);
    Launch();
    app::Autopilot pilot(*world);
    PlayIntoTheNextLevel(pilot, 120);
    EXPECT_EQ(pilot.level(), 2) << pilot.activity();
    EXPECT_EQ(pilot.counters().Get(speed ? "purchases.speed" : "purchases.stack"), 1.0);
    world.reset();
  }
}

TEST_F(LeaveGoalTest, AutoplayStopsAfterTheLevelsAskedForAndReportsEachOnesGameSeconds) {
  WriteSave(EverythingDone());
  app::Options o = testing_support::ShippedGameOptions(dataFolder.path);
  o.command = app::Command::Autoplay;
  o.levels = 1;
  o.quiet = true;
  o.reportFile = dataFolder.path + "/report.json";
  ASSERT_EQ(app::RunAutoplay(o), 0);
  const auto text = engine::FileSystem::ReadAllText(o.reportFile);
  ASSERT_TRUE(text);
  const nlohmann::json report = nlohmann::json::parse(*text);
  EXPECT_EQ(report["levelsCompleted"].get<int>(), 1) << report.dump();
  EXPECT_EQ(report["level"].get<int>(), 2);
  ASSERT_EQ(report["gameSecondsPerLevel"].size(), 1u);
  const double seconds = report["gameSecondsPerLevel"][0].get<double>();
  EXPECT_GT(seconds, 0.0);
  EXPECT_LE(seconds, report["gameSeconds"].get<double>()) << "the run stops once the level asked for is done";
}

// A data folder in memory where the machine has one: a whole level saves often, and
// the run should cost the processor's time, not the disk's.
struct MemoryDataFolder {
  explicit MemoryDataFolder(const std::string& fallback)
      : path(std::filesystem::is_directory("/dev/shm")
                 ? "/dev/shm/juicestand-test-" + std::filesystem::path(fallback).filename().string()
                 : fallback + "/memory") {
    std::filesystem::create_directories(path);
  }
  ~MemoryDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

// The whole first level as a new player meets it: the tutorial, the zones, both
// bridges, every purchase the dock asks for, the dock and NEXT.
TEST_F(LeaveGoalTest, FromAFreshSaveTheAutopilotPlaysTheFirstLevelThroughToTheSecond) {
  const MemoryDataFolder data(dataFolder.path);
  app::Options o = testing_support::ShippedGameOptions(data.path);
  o.command = app::Command::Autoplay;
  o.levels = 1;
  o.quiet = true;
  o.reportFile = data.path + "/report.json";
  ASSERT_EQ(app::RunAutoplay(o), 0);
  const nlohmann::json report = nlohmann::json::parse(engine::FileSystem::ReadAllText(o.reportFile).value_or("{}"));
  ASSERT_EQ(report["levelsCompleted"].get<int>(), 1) << report.dump();
  EXPECT_EQ(report["zonesOpened"].get<int>(), 16);
  EXPECT_GT(report["investorVisits"].get<int>(), 0) << "the investor is met between harvests";
  EXPECT_EQ(report["purchases"]["furniture"].get<int>(), game::kFurnitureTypeCount);

  const game::SaveTextReading reading =
      game::SaveData::FromJson(engine::FileSystem::ReadAllText(data.path + "/Saves/app_data.dat").value_or(""));
  ASSERT_EQ(reading.outcome, game::SaveTextOutcome::Intact);
  const game::SaveData& saved = reading.data;
  EXPECT_EQ(saved.levelNumber, 2);
  EXPECT_EQ(saved.tutorialStage, game::kTutorialStageOfANewLevel);
  EXPECT_TRUE(std::none_of(saved.zonesOpened.begin(), saved.zonesOpened.end(), [](bool open) { return open; }));
  const std::string analytics = engine::FileSystem::ReadAllText(data.path + "/services/analytics.jsonl").value_or("");
  EXPECT_NE(analytics.find(R"("progression01":"1","status":"Complete")"), std::string::npos);
}

}  // namespace
