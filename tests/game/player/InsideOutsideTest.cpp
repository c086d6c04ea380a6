/*
 * Checks how the player changes between working in the store and walking outdoors. The
 * coordinator's GetInside and GetOutside are the switch: they turn one movement controller off and
 * the other on, show or hide the roof, move the handler to its other camera and deal with the
 * carried fruit. The entry flag ties the coordinator to the door, since an entry counts only after
 * the player has left the trigger. Tests call the switch directly or steer the player through the
 * door, and wait out the camera blend because the outdoor controller comes on late.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/services/cameras/CameraBrain.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "game/cameras/StoreCamera.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/core/GameSettings.h"
#include "game/entrance/EntryZone.h"
#include "game/player/JoystickInputManager.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/store/BoxTrigger.h"
#include "game/store/IndoorPlayerMovementController.h"
#include "game/store/OrderManager.h"
#include "game/store/WorkerManager.h"
#include "support/OrchardScene.h"

using namespace engine;
using States = game::IndoorPlayerMovementController::WorkerStates;

namespace {

// The player stands in the store at z = -6; the door's trigger is at z = 0 and the
// island beyond it. The blend into the store takes 0.5 s, the one out 1 s.
class InsideOutsideTest : public testing_support::OrchardScene {
 protected:
  game::GameSettings settings;
  FloatingJoystick& joystick = world.system<FloatingJoystick>();
  game::PlayerMovementCoordinator* coordinator = nullptr;
  game::IndoorPlayerMovementController* indoor = nullptr;
  game::JoystickPlayerMovementController* outdoor = nullptr;
  game::VirtualCameraHandler* handler = nullptr;
  game::StoreCamera* storeView = nullptr;
  game::WorkerManager* workers = nullptr;
  SceneObject* storeRoof = nullptr;
  Template crate =
      Template::Make<game::BoxTrigger, BoxCollider>("Crate", [](SceneObject&, game::BoxTrigger&, BoxCollider&) {});

  void SetUp() override {
    OrchardScene::SetUp();
    settings.minPlayerX = settings.minPlayerZ = -50.0f;
    settings.maxPlayerX = settings.maxPlayerZ = 50.0f;
    settings.minSpeedOutside = 1.0f;
    settings.maxSpeedOutside = 20.0f;
    auto& brain = world.system<CameraBrain>();
    auto& rig = Make("CameraRig");
    handler = &rig.AddComponent<game::VirtualCameraHandler>();
    handler->brain = &brain;
    handler->getInsideBlendTime = 0.5f;
    handler->getOutsideBlendTime = 1.0f;
    auto& outdoorCam = Make("OutdoorCamera").AddComponent<VirtualCamera>();
    auto& storeCam = Make("StoreCamera").AddComponent<VirtualCamera>();
    // The order sets the indices the tests read from currentIndex(): 0 is the outdoor camera, 1
    // the store camera.
    handler->virtualCameras = {&outdoorCam, &storeCam};
    handler->initialCamera = &storeCam;
    storeView = &Make("StoreView").AddComponent<game::StoreCamera>();
    // Starts disabled, so finding it enabled later shows that the end of the blend turned it on.
    storeView->SetEnabled(false);
    handler->storeCamera = storeView;
    Make("Input").AddComponent<game::JoystickInputManager>().joystick = &joystick;
    Make("OrderManager").AddComponent<game::OrderManager>();
    auto& rest = Make("Rest");
    rest.transform().SetPosition({2, 0, -6});
    workers = &Make("Workers").AddComponent<game::WorkerManager>();
    auto& spare = Make("SpareRest");
    spare.transform().SetPosition({4, 0, -6});
    workers->spawnpoints = {&rest.transform(), &spare.transform()};
    workers->crate = &crate;
    storeRoof = &Make("StoreRoof");

    MakePlayer({0, 0, -6});
    outdoor = &player->AddComponent<game::JoystickPlayerMovementController>();
    outdoor->body = playerBody;
    outdoor->gameSettings = &settings;
    outdoor->isMoving = true;
    indoor = &player->AddComponent<game::IndoorPlayerMovementController>();
    indoor->gameSettings = &settings;
    coordinator = &player->AddComponent<game::PlayerMovementCoordinator>();
    coordinator->indoorPlayerMovementController = indoor;
    coordinator->outsidePlayerMovementController = outdoor;
    coordinator->itemsToCloseGoingInside = {storeRoof};
    // 6 lies within the outdoor limits of 1 and 20, and the last test expects the same 6 in the
    // indoor controller.
    coordinator->SetSpeed(6.0f);

    auto& door = Make("Door");
    door.transform().SetPosition({0, 1, 0});
    auto& trigger = door.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {4, 2, 1};
    door.AddComponent<game::EntryZone>();
    // Shown before the first step, so the first test can tell that starting inside hides it.
    joystick.Show();
    Step();
  }

  // Walks the player along z with the stick until it passes `z` (or time runs out).
  void WalkTo(float z) {
    // From z = -6 to a target of 3 the direction is -1 and the loop ends at z >= 3; from there
    // back to 0 it is 1 and the loop ends at z <= 0.
    const float direction = z > player->transform().position().z ? -1.0f : 1.0f;  // stick up walks towards -z
    joystick.SetKeyboardAxes({0.0f, direction});
    // The limit of 400 steps ends the walk if something blocks the player; the method reports
    // nothing, so the caller's checks must catch it.
    for (int i = 0; i < 400; ++i) {
      Step();
      const float at = player->transform().position().z;
      if ((direction < 0 && at >= z) || (direction > 0 && at <= z)) break;
    }
    joystick.SetKeyboardAxes({0.0f, 0.0f});
    Step();
  }
};

TEST_F(InsideOutsideTest, ALevelStartsInsideWithTheJoystickHiddenAndTheOutdoorControllerOff) {
  EXPECT_TRUE(coordinator->PlayerInside());
  EXPECT_TRUE(coordinator->isInEntryZone);
  EXPECT_FALSE(joystick.isShown());
  EXPECT_FALSE(outdoor->enabled());
  EXPECT_TRUE(indoor->enabled());
  EXPECT_FALSE(storeRoof->activeSelf());
  EXPECT_EQ(handler->currentIndex(), 1);
  StepSeconds(0.5);
  EXPECT_TRUE(storeView->enabled()) << "scrolling starts once the blend in has ended";
}

TEST_F(InsideOutsideTest, TheJoystickComesBackOnlyAfterTheBlendInForceBeforeTheExit) {
  StepSeconds(1.0);
  coordinator->GetOutside();
  EXPECT_FALSE(coordinator->PlayerInside());
  EXPECT_FALSE(indoor->enabled());
  EXPECT_TRUE(storeRoof->activeSelf());
  EXPECT_EQ(handler->currentIndex(), 0);
  EXPECT_FALSE(storeView->enabled());
  // Stops one step short of the 0.5 s, so the next Step completes the wait. With the 1 s outside
  // blend as the wait, the last check would fail.
  StepSeconds(0.5 - dt);
  EXPECT_FALSE(outdoor->enabled()) << "the inside blend time, 0.5 s, is the wait";
  Step();
  EXPECT_TRUE(outdoor->enabled());
}

TEST_F(InsideOutsideTest, WalkingOutIsNoEntryButComingBackThroughTheDoorIs) {
  coordinator->GetOutside();
  // Longer than the 0.5 s wait, so the outdoor controller is on and answers the stick in WalkTo.
  StepSeconds(0.6);
  // The trigger spans z -0.5 to 0.5. The player crosses it with the entry flag still set from the
  // start, so going in does nothing and coming out clears the flag.
  WalkTo(3.0f);  // out through the door's trigger
  EXPECT_FALSE(coordinator->PlayerInside()) << "still counted as having just come in";
  EXPECT_FALSE(coordinator->isInEntryZone) << "leaving the trigger re-arms the entry";
  WalkTo(0.0f);  // back into the trigger
  EXPECT_TRUE(coordinator->PlayerInside());
  EXPECT_FALSE(outdoor->enabled());
  EXPECT_TRUE(indoor->enabled());
  EXPECT_FALSE(storeRoof->activeSelf());
}

TEST_F(InsideOutsideTest, EnteringDropsTheCarriedFruitKeepingTheCountAndLeavingEmptiesIt) {
  coordinator->GetOutside();
  StepSeconds(0.6);
  // This walk also leaves the door's trigger, which clears the entry flag, so GetInside below
  // works without a CanGetInside call.
  WalkTo(4.0f);
  for (int i = 0; i < 3; ++i) {
    FruitAt(player->transform().position() + Vector3{0.3f, 0.3f, 0.0f});
    Step();
  }
  ASSERT_EQ(stack->GetCollectedFruitsAmount(), 3);
  coordinator->GetInside();
  EXPECT_TRUE(coordinator->PlayerInside());
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 3) << "dropped at the door, still counted";
  for (game::Fruit* f : stack->collectedFruits()) EXPECT_FALSE(f->isCollected);
  coordinator->GetOutside();
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 0);
}

TEST_F(InsideOutsideTest, ASecondEntryWithoutLeavingTheDoorDoesNothing) {
  coordinator->GetOutside();
  StepSeconds(0.6);
  coordinator->GetInside();
  EXPECT_FALSE(coordinator->PlayerInside()) << "the player has not left the door since coming in";
  // Takes the place of leaving the trigger: it re-arms the entry without a walk, and the same
  // GetInside call now takes effect.
  coordinator->CanGetInside();
  coordinator->GetInside();
  EXPECT_TRUE(coordinator->PlayerInside());
}

TEST_F(InsideOutsideTest, ACrateMadeDuringPlayFollowsTheNextSwitch) {
  // The crate appears after the level has started, so the switches must reach crates that did not
  // exist at that point.
  workers->SpawnNewWorker();
  auto* box = world.FindObjectOfType<game::BoxTrigger>();
  ASSERT_NE(box, nullptr);
  coordinator->GetOutside();
  EXPECT_FALSE(box->GetComponent<BoxCollider>()->enabled()) << "crates can be opened only from inside";
  coordinator->CanGetInside();
  coordinator->GetInside();
  EXPECT_TRUE(box->GetComponent<BoxCollider>()->enabled());
}

TEST_F(InsideOutsideTest, ThePlayerWorksInsideAndLeavesItsRestPlaceWhenGoingOut) {
  StepSeconds(1.0);
  EXPECT_EQ(indoor->workerState(), States::Idle);
  ASSERT_NE(indoor->restLocation, nullptr) << "nothing to do: it went to rest";
  EXPECT_FLOAT_EQ(indoor->speed, 6.0f);
  // Going out must also free the place in the WorkerManager, not just clear the player's own
  // pointer to it.
  coordinator->GetOutside();
  EXPECT_EQ(indoor->restLocation, nullptr);
  EXPECT_TRUE(workers->restLocations()[0].isRestEmpty);
}

}  // namespace
