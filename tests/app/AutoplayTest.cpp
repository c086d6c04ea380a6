/*
 * Plays whole autoplay runs on the shipped game options and checks what they leave behind. The
 * Autoplay helper runs the command in a temporary folder, then reads back the JSON report and the
 * save file, and the tests compare the two with each other and with rules such as coins earned
 * being either kept or spent. Two tests call RunAutoplay directly because they expect it to fail.
 * A new folder per run matters: a save left by an earlier run would change the starting point.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShippedGameOptions.h"
#include "app/autopilot/AutoplayCommand.h"
#include "engine/core/FileSystem.h"
#include "game/core/SaveData.h"
#include "support/GameFixture.h"

namespace {

struct PlayedRun {
  nlohmann::json report;
  std::string save;
};

PlayedRun Autoplay(const std::string& folder, double minutes, uint64_t seed) {
  app::Options o = testing_support::ShippedGameOptions(folder + "/data");
  o.command = app::Command::Autoplay;
  o.minutes = minutes;
  o.seed = seed;
  o.reportFile = folder + "/report.json";
  // A failed run is recorded here without stopping the helper, so the files are still read and the
  // caller can show what they hold.
  EXPECT_EQ(app::RunAutoplay(o), 0);
  const auto report = engine::FileSystem::ReadAllText(o.reportFile);
  const auto save = engine::FileSystem::ReadAllText(folder + "/data/Saves/app_data.dat");
  // A missing report becomes a null JSON value, so tests that index the report assert is_object
  // first. A missing save becomes empty text.
  return {report ? nlohmann::json::parse(*report) : nlohmann::json(), save.value_or("")};
}

TEST(Autoplay, AFewMinutesFromAFreshSaveHarvestAWholeTreeAndCarryItsFruit) {
  testing_support::TempFolder folder;
  const PlayedRun run = Autoplay(folder.path, 3.0, 7);
  ASSERT_TRUE(run.report.is_object());
  EXPECT_GE(run.report["fruitHarvested"].get<int>(), 5) << run.report.dump() << ": a tree's crop is five fruit";
  EXPECT_GE(run.report["fruitCarriedMax"].get<int>(), 5);
  EXPECT_EQ(run.report["level"].get<int>(), 1);
  // The limit is counted in frames, 60 to the second: 3 * 60 * 60 = 10800, matched exactly.
  EXPECT_EQ(run.report["frames"].get<int>(), 3 * 60 * 60) << "three minutes of frames";
  // Game time stands still while a video plays (the free steps' and the investor's).
  EXPECT_GT(run.report["gameSeconds"].get<double>(), 150.0);
  for (const char* key : {"gameSeconds", "level", "coins", "fruitHarvested", "fruitCarriedMax"})
    EXPECT_TRUE(run.report.contains(key)) << key;
}

TEST(Autoplay, TheHarvestIsDroppedIntoBasketsForJuiceAndTheSurplusSoldForCoins) {
  testing_support::TempFolder folder;
  const PlayedRun run = Autoplay(folder.path, 3.0, 5);
  ASSERT_TRUE(run.report.is_object());
  const auto count = [&](const char* key) { return run.report[key].get<int>(); };
  EXPECT_GT(count("fruitDropped"), 0) << run.report.dump();
  EXPECT_GT(count("juiceMade"), 0);
  EXPECT_GT(count("coinsEarned"), 0);
  // Holds because the run starts from a fresh save: with 120 earned and 90 spent, 30 must be left.
  EXPECT_EQ(count("coins") + count("coinsSpent"), count("coinsEarned"))
      << "every coin earned is in the balance or was spent";
  // An upper bound, not an equality, since fruit still carried when the run stops has been neither
  // dropped nor sold.
  EXPECT_LE(count("fruitDropped") + count("fruitSold"), count("fruitHarvested"));
}

TEST(Autoplay, FromAFreshSaveItServesCustomersAndTheirPaymentsGrowTheSavedBalance) {
  testing_support::TempFolder folder;
  const PlayedRun run = Autoplay(folder.path, 4.0, 3);
  ASSERT_TRUE(run.report.is_object());
  const auto count = [&](const char* key) { return run.report[key].get<int>(); };
  EXPECT_GT(count("cupsServed"), 0) << run.report.dump();
  EXPECT_GT(count("customersServed"), 0);
  EXPECT_LE(count("customersServed"), count("cupsServed")) << "every customer had at least one cup";
  EXPECT_TRUE(run.report.contains("tipsCollected"));
  const auto saved = game::SaveData::FromJson(run.save);
  // Spent coins are added back because purchases lower the saved balance. At 5 coins or more a
  // cup, 10 cups need a sum of at least 50; tips and other income can raise it.
  EXPECT_GE(saved.data.coin + count("coinsSpent"), 5 * count("cupsServed"))
      << "each cup pays its price on delivery";
  EXPECT_EQ(saved.data.coin, count("coins"));
}

TEST(Autoplay, ARunThatStopsShortOfTheLevelsAskedForFailsNamingTheLevelAndStillReports) {
  testing_support::TempFolder folder;
  app::Options o = testing_support::ShippedGameOptions(folder.path + "/data");
  o.command = app::Command::Autoplay;
  o.levels = 2;
  // With levels also set, the minutes act as a cap: one minute is too short to finish level 1, so
  // the run gives up there.
  o.minutes = 1.0;
  o.reportFile = folder.path + "/report.json";
  testing::internal::CaptureStderr();
  const int status = app::RunAutoplay(o);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("level 1 did not finish within the run's 1 game minutes"), std::string::npos) << said;
  // The report is written even though the status is 1, and it counts no finished level.
  const auto report = engine::FileSystem::ReadAllText(o.reportFile);
  ASSERT_TRUE(report);
  EXPECT_EQ(nlohmann::json::parse(*report)["levelsCompleted"].get<int>(), 0);
}

TEST(Autoplay, AReportThatCannotBeWrittenIsSaidBeforeAnythingIsPlayed) {
  testing_support::TempFolder folder;
  std::filesystem::create_directories(folder.path + "/locked");
  // Readable and enterable but not writable, so nothing can be created inside it.
  std::filesystem::permissions(folder.path + "/locked",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  struct Case {
    std::string report;
    std::string reason;
  };
  const bool root = ::geteuid() == 0;  // root writes anywhere: only the folder case holds then
  std::vector<Case> cases = {{folder.path, "a folder is in its place"}};
  // The folder "more" does not exist either, yet the expected reason names "locked", the nearest
  // folder that does.
  if (!root) cases.push_back({folder.path + "/locked/more/report.json", "cannot write in " + folder.path + "/locked"});
  for (const Case& c : cases) {
    app::Options o = testing_support::ShippedGameOptions(folder.path + "/data");
    o.command = app::Command::Autoplay;
    o.minutes = 90.0;  // would take a while, were it played
    o.reportFile = c.report;
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunAutoplay(o), 1) << c.report;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write the report " + c.report), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    // The data folder is checked after each case, so a run that started despite the bad report
    // path would show up here.
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/data")) << "nothing was played";
  }
  std::filesystem::permissions(folder.path + "/locked", std::filesystem::perms::owner_all);
}

TEST(Autoplay, TheSameSeedGivesTheSameReportAndSave) {
  // Separate folders let both runs start fresh; in a shared one the second would go on from the
  // first one's save.
  testing_support::TempFolder first;
  testing_support::TempFolder second;
  const PlayedRun a = Autoplay(first.path, 1.0, 11);
  const PlayedRun b = Autoplay(second.path, 1.0, 11);
  EXPECT_EQ(a.report, b.report);
  EXPECT_EQ(a.save, b.save);
  // Two missing saves would also compare equal, so the text must not be empty.
  EXPECT_FALSE(a.save.empty());
}

}  // namespace

namespace {

TEST(Autoplay, FromAFreshSaveItBuysUpgradesAndFurnitureAndTheSaveKeepsThem) {
  testing_support::TempFolder folder;
  const PlayedRun run = Autoplay(folder.path, 8.0, 5);
  ASSERT_TRUE(run.report.is_object());
  const nlohmann::json& purchases = run.report["purchases"];
  ASSERT_TRUE(purchases.is_object()) << run.report.dump();
  // Furniture is left out of this sum because the save keeps it as a list, compared on its own at
  // the end.
  int upgrades = 0;
  for (const char* kind : {"lemonadeTank", "strawberryTank", "orangeTank", "customerSlot", "worker", "speed", "stack"})
    upgrades += purchases[kind].get<int>();
  EXPECT_GE(upgrades, 1) << run.report.dump();
  EXPECT_GE(purchases["furniture"].get<int>(), 1);
  EXPECT_TRUE(run.report.contains("adsWatched"));

  const auto saved = game::SaveData::FromJson(run.save).data;
  // A fresh save already has one customer slot, so one is taken off; the other counts start at
  // zero. Two tank steps, a second slot and one worker give 2 + (2 - 1) + 1 = 4.
  const int savedUpgrades = saved.lemonadeLevel + saved.strawberryLevel + saved.orangeLevel +
                            (saved.customerSlotsCount - 1) + saved.workerCount + saved.playerLevel +
                            saved.stackLimitLevel;
  EXPECT_EQ(savedUpgrades, upgrades) << "every step bought is in the save";
  EXPECT_EQ(static_cast<int>(saved.furniturePurchased.size()), purchases["furniture"].get<int>());
}

}  // namespace
