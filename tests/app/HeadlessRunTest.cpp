#include <gtest/gtest.h>

#include <filesystem>

#include "app/HeadlessRunner.h"
#include "engine/core/FileSystem.h"
#include "ShippedGameOptions.h"
#include "support/GameFixture.h"

namespace {

app::Options RunOptions(const std::string& dataDir, const std::string& assetsDir) {
  app::Options o = testing_support::ShippedGameOptions(dataDir, assetsDir);
  o.command = app::Command::Run;
  o.seconds = 5.0;
  return o;
}

TEST(HeadlessRun, AFreshDataFolderGetsTheFreshSaveAndTheLevelOneStart) {
  testing_support::TempFolder folder;
  const std::string data = folder.path + "/empty";
  ASSERT_EQ(app::RunHeadless(RunOptions(data, testing_support::ShippedAssetsDir())), 0);
  const auto save = engine::FileSystem::ReadAllText(data + "/Saves/app_data.dat");
  ASSERT_TRUE(save);
  EXPECT_EQ(*save, game::SaveData().ToJson());
  const auto analytics = engine::FileSystem::ReadAllText(data + "/services/analytics.jsonl");
  ASSERT_TRUE(analytics);
  EXPECT_NE(analytics->find(R"("progression01":"1","status":"Start")"), std::string::npos);
}

TEST(HeadlessRun, BrokenSettingsStopStartUpWithoutTouchingTheSave) {
  testing_support::TempFolder folder;
  const std::string assets = folder.path + "/assets";
  std::filesystem::copy(testing_support::ShippedAssetsDir(), assets, std::filesystem::copy_options::recursive);
  engine::FileSystem::WriteAllText(assets + "/game_settings.json", R"({"levelEndingWaitDuration": 2)");
  const std::string data = folder.path + "/data";
  testing::internal::CaptureStderr();
  EXPECT_EQ(app::RunHeadless(RunOptions(data, assets)), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("game_settings.json"), std::string::npos) << err;
  EXPECT_FALSE(engine::FileSystem::Exists(data + "/Saves/app_data.dat"));
}

}  // namespace
