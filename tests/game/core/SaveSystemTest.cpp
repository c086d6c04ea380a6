#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/FileSystem.h"
#include "game/core/SaveSystem.h"
#include "support/TestWorld.h"

using game::SaveData;
using game::SaveResult;
using game::SaveSystem;
using testing_support::TestWorld;

namespace fs = std::filesystem;

namespace {

class SaveSystemTest : public TestWorld {
 protected:
  std::string savePath() const { return dataFolder.path + "/Saves//app_data.dat"; }
  std::optional<std::string> FileText(const std::string& path) const { return engine::FileSystem::ReadAllText(path); }
  void WriteFile(const std::string& path, const std::string& text) {
    ASSERT_EQ(engine::FileSystem::WriteAllText(path, text), engine::FileSystem::WriteResult::Written);
  }
  SaveData Played() const {
    SaveData d;
    d.coin = 321;
    d.levelNumber = 4;
    d.zonesOpened[2] = true;
    d.furniturePurchased = {game::FurnitureType::Mascot};
    d.playTime = 77.25f;
    return d;
  }
};

TEST_F(SaveSystemTest, FirstRunCreatesTheFolderAndFileWithAFreshRecord) {
  ASSERT_FALSE(fs::exists(dataFolder.path + "/Saves"));
  SaveSystem saves(dataFolder.path, world.log());

  EXPECT_EQ(saves.savePath(), savePath());
  EXPECT_EQ(saves.SAVE_FOLDER, dataFolder.path + "/Saves/");
  EXPECT_EQ(saves.SAVE_FILE, "/app_data.dat");
  EXPECT_EQ(FileText(savePath()), SaveData().ToJson());
  EXPECT_EQ(saves.Data(), SaveData());
  EXPECT_EQ(saves.Data().levelNumber, 1);
  EXPECT_EQ(saves.Data().customerSlotsCount, 1);
  EXPECT_EQ(saves.Data().tutorialStage, -1);
}

TEST_F(SaveSystemTest, BootReadsTheRecordThatIsInTheFile) {
  SaveSystem(dataFolder.path, world.log()).SaveTheData(Played());
  SaveSystem saves(dataFolder.path, world.log());
  EXPECT_EQ(saves.Data(), Played());
  EXPECT_EQ(FileText(savePath()), Played().ToJson()) << "boot does not rewrite an existing save";
}

TEST_F(SaveSystemTest, TwoWritersThatReReadTheFileBothSurvive) {
  SaveSystem saves(dataFolder.path, world.log());
  // The session collects coins; the tutorial moves on. Each re-reads, changes its field and writes.
  SaveData session = *saves.LoadSaveData();
  session.coin += 5;
  ASSERT_EQ(saves.SaveTheData(session), SaveResult::Saved);
  SaveData tutorial = *saves.LoadSaveData();
  tutorial.tutorialStage = 3;
  ASSERT_EQ(saves.SaveTheData(tutorial), SaveResult::Saved);

  const SaveData inFile = *saves.LoadSaveData();
  EXPECT_EQ(inFile.coin, 5);
  EXPECT_EQ(inFile.tutorialStage, 3);
}

TEST_F(SaveSystemTest, WithoutAFileLoadGivesNothingAndLoadOrCreateWritesAFreshRecord) {
  SaveSystem saves(dataFolder.path, world.log());
  saves.SaveTheData(Played());
  fs::remove(savePath());
  EXPECT_FALSE(saves.LoadSaveData());
  EXPECT_EQ(saves.LoadOrCreateSaveData(), SaveData());
  EXPECT_EQ(FileText(savePath()), SaveData().ToJson());
}

TEST_F(SaveSystemTest, AGameKilledBeforeTheRenameLeavesThePreviousSave) {
  {
    SaveSystem saves(dataFolder.path, world.log());
    saves.SaveTheData(Played());
    // Killed with the next record half in the temporary file, before it replaced the save.
    WriteFile(saves.temporaryPath(), R"({"coin":99999,"levelNu)");
  }
  SaveSystem saves(dataFolder.path, world.log());
  EXPECT_EQ(saves.Data(), Played());

  SaveData next = Played();
  next.coin = 400;
  ASSERT_EQ(saves.SaveTheData(next), SaveResult::Saved);
  EXPECT_EQ(FileText(savePath()), next.ToJson());
  EXPECT_FALSE(fs::exists(saves.temporaryPath())) << "the stray file was replaced and renamed";
}

TEST_F(SaveSystemTest, AWriteThatFailsLeavesThePreviousSaveAndSaysWhy) {
  SaveSystem saves(dataFolder.path, world.log());
  saves.SaveTheData(Played());
  fs::create_directories(saves.temporaryPath() + "/blocked");  // no temporary file can be made

  SaveData lost = Played();
  lost.coin = 0;
  EXPECT_EQ(saves.SaveTheData(lost), SaveResult::Failed);
  EXPECT_EQ(FileText(savePath()), Played().ToJson());
  EXPECT_TRUE(world.log().Contains("Save failed"));
}

TEST_F(SaveSystemTest, UnreadableFilesAreKeptAsideWithoutOverwritingEarlierOnesAndAFreshRecordStarts) {
  const std::string folder = dataFolder.path + "/Saves/";
  const std::string aside[] = {savePath() + ".corrupt", savePath() + ".corrupt.1", savePath() + ".corrupt.2"};
  const std::string broken[] = {R"({"coin":5000,"levelNumber":12)", "", "\x01garbage"};
  for (int i = 0; i < 3; ++i) {
    WriteFile(savePath(), broken[i]);
    world.log().Clear();
    SaveSystem saves(dataFolder.path, world.log());

    EXPECT_EQ(saves.Data(), SaveData());
    EXPECT_EQ(FileText(savePath()), SaveData().ToJson());
    EXPECT_TRUE(world.log().Contains("kept it as " + aside[i])) << i;
    for (int k = 0; k <= i; ++k) EXPECT_EQ(FileText(aside[k]), broken[k]) << "file " << k << " after boot " << i;
  }
  EXPECT_FALSE(fs::exists(savePath() + ".corrupt.3"));
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SaveSystemTest, AFileWithFaultsKeepsItsProgressAndNamesTheRepairedKeys) {
  WriteFile(savePath(), R"({"coin":250,"levelNumber":3,"zonesOpened":[true,true],"furniturePurchased":[1,9]})");
  SaveSystem saves(dataFolder.path, world.log());

  SaveData expected;
  expected.coin = 250;
  expected.levelNumber = 3;
  expected.zonesOpened[0] = expected.zonesOpened[1] = true;
  expected.furniturePurchased = {game::FurnitureType::NeonSign};
  EXPECT_EQ(saves.Data(), expected);
  EXPECT_FALSE(fs::exists(savePath() + ".corrupt"));
  EXPECT_TRUE(world.log().Contains("\"tutorialStage\" missing"));
  EXPECT_TRUE(world.log().Contains("padded to 16"));
  EXPECT_TRUE(world.log().Contains("dropped 9"));
}

TEST_F(SaveSystemTest, SyncReportsWhetherTheSaveReachedTheDisk) {
  SaveSystem saves(dataFolder.path, world.log());
  EXPECT_EQ(saves.Sync(), game::SyncResult::Synced);
  fs::remove_all(dataFolder.path + "/Saves");
  EXPECT_EQ(saves.Sync(), game::SyncResult::Failed);
  EXPECT_TRUE(world.log().Contains("Cannot sync"));
  // A later write recreates the folder.
  EXPECT_EQ(saves.SaveTheData(Played()), SaveResult::Saved);
  EXPECT_EQ(saves.Sync(), game::SyncResult::Synced);
}

TEST_F(SaveSystemTest, LevelSequenceLoadsOrIsReportedMissingOrUnusable) {
  SaveSystem saves(dataFolder.path, world.log());
  const std::string file = dataFolder.path + "/level_sequence.json";

  world.log().Clear();
  EXPECT_FALSE(saves.LoadLevelSequence(file));
  EXPECT_TRUE(world.log().Contains("Level Sequence not found"));

  WriteFile(file, R"({"levelSequence":[1,2,3,2]})");
  const auto sequence = saves.LoadLevelSequence(file);
  ASSERT_TRUE(sequence);
  EXPECT_EQ(sequence->levelSequence, (std::vector<int32_t>{1, 2, 3, 2}));

  for (const char* bad :
       {"nonsense", R"({"levelSequence":[1]})", R"({"levelSequence":[1,0,2]})", R"({"levels":[1,2]})"}) {
    WriteFile(file, bad);
    world.log().Clear();
    EXPECT_FALSE(saves.LoadLevelSequence(file)) << bad;
    EXPECT_TRUE(world.log().Contains("is not a list of at least two level numbers")) << bad;
  }
}

}  // namespace
