// What the autopilot played for seeds 1-10 over two levels, recorded in
// tests/recorded-runs/ by scripts/record-runs: a change that is not meant to alter
// play (a new layout of the code, faster physics) must leave the report, the save
// and the analytics log byte for byte as they were. A change that is meant to alter
// play records them again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShippedGameOptions.h"
#include "app/autopilot/AutoplayCommand.h"
#include "engine/core/FileSystem.h"
#include "support/GameFixture.h"

namespace {

std::string Recorded(int seed, const char* file) {
  const auto folder = std::filesystem::path(__FILE__).parent_path() / "../recorded-runs" /
                      ("seed-" + std::to_string(seed)) / file;
  return engine::FileSystem::ReadAllText(folder.lexically_normal().string()).value_or("<missing " + folder.string() + ">");
}

class RecordedRuns : public ::testing::TestWithParam<int> {};

TEST_P(RecordedRuns, PlayAsRecordedByteForByte) {
  const int seed = GetParam();
  testing_support::TempFolder folder;
  app::Options o = testing_support::ShippedGameOptions(folder.path);
  o.command = app::Command::Autoplay;
  o.levels = 2;
  o.seed = seed;
  o.reportFile = folder.path + "/report.json";
  ASSERT_EQ(app::RunAutoplay(o), 0);
  const auto played = [&](const std::string& path) { return engine::FileSystem::ReadAllText(path).value_or(""); };
  const char* hint = "; if the change is meant to alter play, run scripts/record-runs";
  EXPECT_EQ(played(o.reportFile), Recorded(seed, "report.json")) << "the report" << hint;
  EXPECT_EQ(played(folder.path + "/Saves/app_data.dat"), Recorded(seed, "app_data.dat")) << "the save" << hint;
  // Compared whole only when it differs in length: a long log printed in full helps nobody.
  const std::string analytics = played(folder.path + "/services/analytics.jsonl");
  const std::string recorded = Recorded(seed, "analytics.jsonl");
  EXPECT_TRUE(analytics == recorded) << "the analytics log differs (" << analytics.size() << " bytes against "
                                     << recorded.size() << " recorded)" << hint;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecordedRuns, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
