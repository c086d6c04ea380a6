/*
 * Checks how a level number in the save record becomes a scene of the build list, and what
 * reloading and moving on do to both. SetUp boots a loader and its manager root in scene 0; tests
 * then write a level number, call the loader and step until the scene has changed. Some tests swap
 * in a fresh loader, as the sequence file is read when a loader starts.
 */
#include "engine/core/FileSystem.h"
#include "game/session/LevelLoader.h"
#include "game/session/PersistentManagerRoot.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Two non-level scenes and five level scenes; the boot object lives in scene 0.
class LevelLoaderTest : public TestWorld {
 protected:
  game::LevelLoader* loader = nullptr;
  game::PersistentManagerRoot* root = nullptr;

  void SetUp() override {
    // Set before the boot scene creates the root, so saves go to the test's own folder.
    world.application().persistentDataPath = dataFolder.path;
    std::vector<SceneDefinition> list;
    list.push_back({"Boot", [this](World& w) {
                      SceneObject& o = w.CreateObject("boot");
                      root = &o.AddComponent<game::PersistentManagerRoot>();
                      loader = &o.AddComponent<game::LevelLoader>();
                      loader->persistentManagerRoot = root;
                      root->levelLoader = loader;
                    }});
    list.push_back({"Other", [](World&) {}});
    // These land at build indices 2 to 6, so unique level n is at index n + 1.
    for (int i = 1; i <= 5; ++i) list.push_back({"L" + std::to_string(i), [](World&) {}});
    world.scenes().SetBuildList(list);
    world.scenes().LoadSceneAsync(0);
    Step(2);  // the boot object loads level 1, then each test loads what it needs
    // Level numbers count from 1: level 6 takes the sixth entry, 4, and so plays build index 5.
    loader->levelNumbers = {1, 2, 3, 4, 5, 4, 2, 5, 1, 3};
    loader->levelNumbers.resize(1000, 2);
  }
  // A fresh boot object whose loader reads the sequence at file when it starts.
  void ReplaceLoader(const std::string& file) {
    world.Destroy(loader->sceneObject());
    Step();
    SceneObject& o = world.CreateObject("boot again");
    root = &o.AddComponent<game::PersistentManagerRoot>();
    loader = &o.AddComponent<game::LevelLoader>();
    loader->persistentManagerRoot = root;
    root->levelLoader = loader;
    // Must be set before the steps below, in which the loader starts and reads the file.
    loader->levelSequenceFile = file;
    Step(2);
  }
  int32_t LoadLevel(int32_t levelNumber) {
    root->GetSaveSystem().Data().levelNumber = levelNumber;
    loader->LoadCurrentLevel();
    Step(2);
    return world.scenes().activeSceneIndex();
  }
};

TEST_F(LevelLoaderTest, LevelNumbersMapToScenesThroughTheSequence) {
  EXPECT_EQ(loader->uniqueLevelCount(), 5);
  struct Case {
    int32_t level;
    int32_t buildIndex;
  };
  for (const Case c : {Case{1, 2}, Case{5, 6}, Case{6, 5}, Case{7, 3}, Case{1000, 2}}) {
    EXPECT_EQ(LoadLevel(c.level), c.buildIndex) << "level " << c.level;
  }
  EXPECT_TRUE(world.log().Contains("Unique level: 1"));
  EXPECT_EQ(root->GetSaveSystem().Data().lastPlayedUniqueLevel, 1);
}

TEST_F(LevelLoaderTest, ReloadPlaysTheSameUniqueSceneNotTheOneNumberedLikeTheLevel) {
  EXPECT_EQ(LoadLevel(6), 5);  // unique level 4
  // Taking the level number 6 as a unique level would ask for build index 7, past the last scene,
  // 6.
  loader->ReloadLevel();
  Step(2);
  EXPECT_EQ(world.scenes().activeSceneIndex(), 5);
}

TEST_F(LevelLoaderTest, NextLevelResetsTheRecordAndWritesIt) {
  game::SaveData& record = root->GetSaveSystem().Data();
  record.coin = 40;
  record.workerCount = 2;
  loader->LoadNextLevel();
  Step(2);
  // Reads the record back from the save, so the checks cover what was written and not just the
  // copy in memory.
  const game::SaveData saved = *root->GetSaveSystem().LoadSaveData();
  EXPECT_EQ(saved.levelNumber, 2);
  EXPECT_EQ(saved.coin, 0);
  EXPECT_EQ(saved.workerCount, 0);
  EXPECT_TRUE(saved.comingFromOldStage);
  EXPECT_EQ(world.scenes().activeSceneIndex(), 3);
}

TEST_F(LevelLoaderTest, AMissingSequenceKeepsTheDefaultAndLogsIt) {
  ReplaceLoader(dataFolder.path + "/missing.json");
  // The read sequence of SetUp would send level 9 to unique level 4 (build index 5).
  EXPECT_EQ(loader->levelNumbers, (std::vector<int32_t>{1, 1}));
  EXPECT_TRUE(world.log().Contains("Level Sequence not found"));
  EXPECT_EQ(LoadLevel(9), 2) << "every level past the unique ones plays level 1";
}

TEST_F(LevelLoaderTest, ASequenceNamingALevelSceneThatDoesNotExistIsRefused) {
  const std::string file = dataFolder.path + "/sequence.json";
  // The sixth entry names level 9, but only five exist. The whole sequence is refused, not just
  // that entry, and the default stays.
  FileSystem::WriteAllText(file, R"({"levelSequence":[1,2,3,4,5,9,1,2]})");
  ReplaceLoader(file);
  EXPECT_EQ(loader->levelNumbers, (std::vector<int32_t>{1, 1}));
  EXPECT_TRUE(world.log().Contains("names level 9"));
}

}  // namespace
