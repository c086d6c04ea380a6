#include <gtest/gtest.h>

#include <algorithm>

#include "content/ObjectNames.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/cameras/CameraRevolver.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/orchard/ExplorationManager.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/store/TankManagement.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/WinCanvasController.h"
#include "support/GameFixture.h"

namespace {

// A level with everything had: every zone, every upgrade at its last level, all furniture.
game::SaveData EverythingHad() {
  game::SaveData save;
  save.coin = 500;
  save.zonesOpened.fill(true);
  save.lemonadeLevel = save.strawberryLevel = save.orangeLevel = 99;
  save.customerSlotsCount = save.workerCount = save.playerLevel = save.stackLimitLevel = 99;
  for (int32_t piece = 0; piece < game::kFurnitureTypeCount; ++piece)
    save.furniturePurchased.push_back(static_cast<game::FurnitureType>(piece));
  save.tutorialStage = static_cast<int32_t>(game::Stages::ShowBridgeTwo);
  return save;
}

class LevelEndTest : public testing_support::GameFixture {};

// From the open dock to the next island: the dock's view, the walk onto the pier's
// end, the camera circling the player, the level-complete screen, its button, the
// curtain, and level 2 with nothing kept but its number.
TEST_F(LevelEndTest, TheOpenDocksExitFinishesTheLevelAndItsScreenLeadsToAFreshNextLevel) {
  WriteSave(EverythingHad());
  Launch();
  Step(4);
  auto* exploration = world->FindObjectOfType<game::ExplorationManager>();
  auto* tutorial = world->FindObjectOfType<game::TutorialManager>();
  ASSERT_TRUE(exploration && tutorial);
  EXPECT_TRUE(exploration->isDockOpen());
  EXPECT_EQ(tutorial->tutorialStage(), game::Stages::ShowDock) << "the dock is shown as it opens";
  StepSeconds(tutorial->cameraStayDuration + 0.5);

  auto* coordinator = world->FindObjectOfType<game::PlayerMovementCoordinator>();
  coordinator->GetOutside();
  StepSeconds(2.0);
  auto* player = world->FindObjectOfType<game::JoystickPlayerMovementController>();
  engine::SceneObject* exit = world->Find(content::names::kLevelExit);
  ASSERT_TRUE(player && exit);
  // Onto the end of the pier (the walk there is the autopilot's to play).
  player->transform().SetPosition(exit->transform().position() + engine::Vector3{0.0f, 0.5f, 0.0f});
  StepSeconds(0.5);
  auto* revolver = world->FindObjectOfType<game::CameraRevolver>();
  ASSERT_NE(revolver, nullptr);
  EXPECT_TRUE(revolver->isRevolving());
  EXPECT_EQ(tutorial->virtualCameraHandler->currentIndex(), 1) << "the revolving camera is the store's index";
  EXPECT_FALSE(player->isMoving) << "the player stops at the finish";
  EXPECT_EQ(ReadSave().coin, 500);

  StepSeconds(content->assets().settings.levelEndingWaitDuration + 6.0);
  engine::SceneObject* next = world->Find(content::names::kNextButton);
  ASSERT_NE(next, nullptr) << "the level-complete screen shows";
  EXPECT_EQ(next->GetComponent<engine::Button>()->Click(), engine::ClickOutcome::Clicked);
  StepSeconds(2.5);
  Step(4);
  ASSERT_EQ(world->scenes().activeSceneName(), "Level2");
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.levelNumber, 2);
  EXPECT_EQ(saved.coin, 0);
  EXPECT_EQ(saved.lemonadeLevel, 0);
  EXPECT_EQ(saved.customerSlotsCount, 1);
  EXPECT_EQ(std::count(saved.zonesOpened.begin(), saved.zonesOpened.end(), true), 0);
  EXPECT_TRUE(saved.furniturePurchased.empty());
  EXPECT_EQ(saved.tutorialStage, game::kTutorialStageOfANewLevel);
  EXPECT_NE(AnalyticsLines().find(R"("progression01":"1","status":"Complete")"), std::string::npos);
  EXPECT_NE(AnalyticsLines().find(R"("progression01":"2","status":"Start")"), std::string::npos);

  // The new level plays only the bridge and dock views, and its lemonade tank stands open.
  auto* fresh = world->FindObjectOfType<game::TutorialManager>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->tutorialStage(), game::Stages::WaitUntilBridge);
  EXPECT_FALSE(fresh->lemonadeTank->isCrated());
  EXPECT_FALSE(world->FindObjectOfType<game::ExplorationManager>()->isDockOpen());
}

}  // namespace
