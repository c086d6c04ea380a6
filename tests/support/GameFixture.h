#pragma once
// Boots the real game content in a test world: the shipped settings, the scene
// build list, a temporary data folder and the local analytics backend. Restart()
// starts a new World on the same data folder, as a player relaunching the game.

#include <filesystem>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "content/ObjectNames.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Vector2.h"
#include "engine/services/Services.h"
#include "engine/services/analytics/LocalAnalytics.h"
#include "engine/ui/Button.h"
#include "game/core/RecordKeeper.h"
#include "game/core/SaveSystem.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "support/TestWorld.h"

namespace testing_support {

inline std::string ShippedAssetsDir() {
  return (std::filesystem::path(__FILE__).parent_path() / "../../assets").lexically_normal().string();
}

class GameFixture : public ::testing::Test {
 protected:
  TempFolder dataFolder;
  std::unique_ptr<content::GameContent> content;
  std::unique_ptr<engine::World> world;
  float dt = kFrame;

  void SetUp() override {
    const std::string assets = ShippedAssetsDir();
    auto settings = game::GameSettings::Load(assets + "/game_settings.json");
    auto achievements = game::AchievementSettings::Load(assets + "/achievement_settings.json");
    ASSERT_TRUE(settings.loaded()) << settings.error;
    ASSERT_TRUE(achievements.loaded()) << achievements.error;
    content = std::make_unique<content::GameContent>(content::GameAssets{
        settings.settings, achievements.settings, assets + "/level_sequence.json"});
  }

  // A new World on the data folder, booting from the first scene.
  void Launch() {
    world = std::make_unique<engine::World>(99);
    world->application().persistentDataPath = dataFolder.path;
    world->application().dataPath = ShippedAssetsDir();
    world->system<engine::Services>().InstallAnalytics(std::make_unique<engine::LocalAnalytics>(*world, dataFolder.path));
    world->scenes().SetBuildList(content->BuildList());
    world->scenes().LoadSceneAsync(0);
  }
  // A player who has been through the tutorial: the level plays without its steps.
  void LaunchPastTheTutorial() {
    game::SaveData past;
    past.tutorialStage = game::kTutorialStageOfANewLevel;
    WriteSave(past);
    Launch();
  }
  // Past the tutorial, and out of the store through its exit control (every level starts inside).
  void LaunchOutsidePastTheTutorial() {
    LaunchPastTheTutorial();
    Step(4);
    world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
    StepSeconds(1.0);
  }
  // A player's save, then the game started on it and stepped a few frames (its level is up).
  void LaunchWith(const game::SaveData& save, int frames = 4) {
    WriteSave(save);
    Launch();
    Step(frames);
  }
  // The game started on a save, stepped until the welcome board and the blend into the
  // store are over, so the store takes taps. With a screen size given, the level is
  // seen at that size from its first frame.
  void LaunchIntoTheStore(const game::SaveData& save, engine::Vector2 screen = {}) {
    WriteSave(save);
    Launch();
    if (screen.x > 0.0f) {
      world->screen().width = static_cast<int32_t>(screen.x);
      world->screen().height = static_cast<int32_t>(screen.y);
    }
    StepSeconds(6.0);
  }
  // Opens the player upgrade panel through its button, as the player does, and lets it grow into place.
  void OpenPlayerUpgrades() {
    engine::SceneObject* open = world->Find(content::names::kPlayerUpgradeButton);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->GetComponent<engine::Button>()->Click(), engine::ClickOutcome::Clicked);
    Step(20);
  }
  void Restart() {
    world.reset();
    Launch();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Frame(dt);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / dt - 1e-9))); }

  std::string savePath() const { return dataFolder.path + "/Saves//app_data.dat"; }
  // The game writes its record once at the end of each frame that changed it; a test
  // that acts between frames reads and writes the file as it stands once the frame
  // has ended.
  void EndFrameSaving() const {
    if (world) world->system<game::RecordKeeper>().OnFrameEnd();
  }
  game::SaveData ReadSave() const {
    EndFrameSaving();
    auto text = engine::FileSystem::ReadAllText(savePath());
    if (!text) return {};
    return game::SaveData::FromJson(*text).data;
  }
  // As another writer would: a new file renamed into place (an edit in place within
  // the same clock tick could look like the file the game itself last wrote).
  void WriteSave(const game::SaveData& data) const {
    EndFrameSaving();
    engine::FileSystem::WriteAllText(savePath() + ".other", data.ToJson());
    std::filesystem::rename(savePath() + ".other", savePath());
  }
  std::string AnalyticsLines() const {
    return engine::FileSystem::ReadAllText(dataFolder.path + "/services/analytics.jsonl").value_or("");
  }
};

}  // namespace testing_support
