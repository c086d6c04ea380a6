/*
 * Drives the camera components in a small world by stepping time and reading back priorities,
 * sizes, distances and positions. The fixture joins five virtual cameras to one handler, and the
 * handler shows a camera by giving it priority 11 while the others stay at 10. The revolver
 * switches cameras through that handler, whereas the zoom, the track point and the distance
 * controller are checked by the values they ease over time. Components are given their references
 * and settings first, then a Step runs before they are asked to do anything.
 */
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/cameras/CameraBrain.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "game/cameras/CameraDistanceController.h"
#include "game/cameras/CameraRevolver.h"
#include "game/core/GameSettings.h"
#include "game/player/CameraTrackPoint.h"
#include "game/cameras/MovementCamera.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class CameraRigTest : public TestWorld {
 protected:
  std::vector<VirtualCamera*> cameras;
  game::VirtualCameraHandler* handler = nullptr;

  void SetUp() override {
    for (int i = 0; i < 5; ++i) cameras.push_back(&Make("VCam" + std::to_string(i)).AddComponent<VirtualCamera>());
    handler = &Make("Handler").AddComponent<game::VirtualCameraHandler>();
    // The handler is wired fully before the Step at the end; after that Step the initial camera
    // already has priority 11, with no switch asked for.
    handler->brain = &world.system<CameraBrain>();
    handler->virtualCameras = cameras;
    handler->initialCamera = cameras[0];
    handler->getInsideBlendTime = 0.5f;
    handler->getOutsideBlendTime = 0.75f;
    Step();
  }
  // Counts the cameras at priority 11 and fails the test if one holds anything but 10 or 11. The
  // comparison adds 1 or 0 to the sum.
  int LiveCount() const {
    int live = 0;
    for (const VirtualCamera* c : cameras) {
      EXPECT_TRUE(c->Priority == 10 || c->Priority == 11);
      live += c->Priority == 11;
    }
    return live;
  }
};

TEST_F(CameraRigTest, ExactlyOneCameraIsLiveAfterEverySwitch) {
  EXPECT_EQ(cameras[0]->Priority, 11);
  EXPECT_EQ(handler->currentIndex(), 1) << "as created, before any switch";
  // The order jumps about and ends on 0, which is the index that the refused switch to 9 must
  // leave in place.
  for (int i : {3, 1, 4, 0}) {
    handler->ChangeCameraTo(i);
    EXPECT_EQ(LiveCount(), 1);
    EXPECT_EQ(cameras[static_cast<size_t>(i)]->Priority, 11);
  }
  handler->ChangeCameraTo(9);
  EXPECT_EQ(handler->currentIndex(), 0) << "no such camera";
}

TEST_F(CameraRigTest, GoingInsideAndOutsideSetTheirBlendTimesAndTheStoreView) {
  SceneObject& storeView = Make("StoreView");
  Component& store = storeView.AddComponent<Component>();
  store.SetEnabled(false);
  handler->storeCamera = &store;
  handler->GetInside();
  EXPECT_FLOAT_EQ(handler->GetBlendTime(), 0.5f);
  EXPECT_EQ(cameras[1]->Priority, 11);
  // The blend lasts 0.5 seconds: at 0.25 the store view is still off, and at 0.55 it is on.
  StepSeconds(0.25);
  EXPECT_FALSE(store.enabled()) << "scrolling waits for the blend";
  StepSeconds(0.3);
  EXPECT_TRUE(store.enabled());
  // ChangeCameraTo returns the blend time in force, still the 0.5 set by GetInside, since a plain
  // switch does not change it. GetOutside then sets 0.75 and turns the store view off at once.
  EXPECT_FLOAT_EQ(handler->ChangeCameraTo(0), 0.5f);
  handler->GetOutside();
  EXPECT_FLOAT_EQ(handler->GetBlendTime(), 0.75f);
  EXPECT_FALSE(store.enabled());
}

TEST_F(CameraRigTest, TheOutdoorCameraZoomsInForShakingAndBack) {
  cameras[0]->orthographicSize = 14.0f;
  // The zoom sits on the camera's own object. It goes from 14 to 9 in 0.5 seconds, and
  // ResetDistance takes it back to 14 in its own 0.25.
  auto& zoom = cameras[0]->sceneObject().AddComponent<game::MovementCamera>();
  zoom.getCloserOrthoDistance = 9.0f;
  zoom.getCloserDuration = 0.5f;
  zoom.getCloserResetDuration = 0.25f;
  Step();
  zoom.GetCloser();
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(cameras[0]->orthographicSize, 9.0f);
  zoom.ResetDistance();
  StepSeconds(0.25);
  EXPECT_FLOAT_EQ(cameras[0]->orthographicSize, 14.0f);
}

TEST_F(CameraRigTest, TheTrackPointKeepsThePlayersDepthExactlyAndEasesAcross) {
  SceneObject& player = Make("Player");
  player.AddComponent<Rigidbody>();
  player.AddComponent<game::JoystickPlayerMovementController>();
  SceneObject& point = Make("TrackPoint");
  // With the player still at z 0, the point starts 6 behind it. When the player moves to z 10, the
  // point must be at 10 - 6 = 4 after a single step, while its height stays 3 although the player
  // is now at 1.
  point.transform().SetPosition({0.0f, 3.0f, -6.0f});
  auto& track = point.AddComponent<game::CameraTrackPoint>();
  track.cameraSmoothTime = 0.25f;
  Step();
  player.transform().SetPosition({4.0f, 1.0f, 10.0f});
  Step();
  Vector3 p = point.transform().position();
  EXPECT_FLOAT_EQ(p.z, 4.0f) << "the player's z plus the starting offset";
  EXPECT_FLOAT_EQ(p.y, 3.0f);
  EXPECT_GT(p.x, 0.0f);
  EXPECT_LT(p.x, 2.0f) << "x is smoothed";
  // Three seconds are twelve smoothing times of 0.25, enough for x to settle within a thousandth
  // of 4.
  StepSeconds(3.0);
  EXPECT_NEAR(point.transform().position().x, 4.0f, 1e-3f);
}

TEST_F(CameraRigTest, TheRevolverTurnsItsPivotAndShowsTheSecondCamera) {
  SceneObject& pivot = Make("Revolver");
  auto& revolver = pivot.AddComponent<game::CameraRevolver>();
  revolver.revolvingPeriod = 4.0f;
  revolver.cameraHandler = handler;
  Step();
  revolver.StartRevolvingAroundPlayer();
  EXPECT_EQ(cameras[1]->Priority, 11);
  // A period of 4 seconds is 90 degrees a second, so one second gives a quarter turn. The 4
  // seconds after it pass a full turn, and the revolver must still be running.
  StepSeconds(1.0);
  EXPECT_NEAR(pivot.transform().eulerAngles().y, 90.0f, 0.5f);
  StepSeconds(4.0);
  EXPECT_TRUE(revolver.isRevolving()) << "endless";
  revolver.StopRevolving();
  EXPECT_FALSE(revolver.isRevolving());
  EXPECT_EQ(cameras[0]->Priority, 11);
}

TEST_F(CameraRigTest, TheFollowDistanceEasesToTheDistanceForThePlayersSize) {
  game::GameSettings settings;  // 5 units a second
  cameras[0]->followDistance = 40.0f;
  auto& zoom = cameras[0]->sceneObject().AddComponent<game::MovementCamera>();
  SceneObject& pivot = Make("Revolver");
  auto& revolver = pivot.AddComponent<game::CameraRevolver>();
  // This camera hangs under the revolver's pivot, and the controller must give it the same
  // distance as the outdoor camera, so that changing between them does not jump.
  VirtualCamera& circling = Make("Circling", &pivot.transform()).AddComponent<VirtualCamera>();
  auto& distance = Make("Distance").AddComponent<game::CameraDistanceController>();
  distance.movementCamera = &zoom;
  distance.cameraRevolver = &revolver;
  distance.gameSettings = &settings;
  distance.scaleVsDistanceCurve.keys = {{1.0f, 40.0f}, {2.0f, 50.0f}};
  Step();
  // Scale 1.5 lies halfway between the keys 1 and 2, which gives 45. From 40 at 5 units a second
  // that takes one second: 42.5 after half of it, and exactly 45 once 1.1 seconds have gone by.
  distance.AdjustCameraDistanceByPlayerScale(1.5f);  // 45: one second away
  StepSeconds(0.5);
  EXPECT_NEAR(cameras[0]->followDistance, 42.5f, 0.1f);
  EXPECT_FLOAT_EQ(circling.followDistance, cameras[0]->followDistance);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(cameras[0]->followDistance, 45.0f);
  EXPECT_FALSE(distance.isLerping());
}

}  // namespace
