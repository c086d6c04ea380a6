#include "content/scenes/CameraRig.h"

#include "engine/core/World.h"
#include "engine/services/cameras/CameraBrain.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "game/cameras/CameraDistanceController.h"
#include "game/cameras/CameraRevolver.h"
#include "game/player/CameraTrackPoint.h"
#include "game/cameras/MovementCamera.h"
#include "game/cameras/VirtualCameraHandler.h"

namespace content {

namespace {
// The island seen from above its north end, looking south along the orchard to the
// store's front: joystick up walks towards the store.
const engine::Quaternion kViewRotation = engine::Quaternion::Euler(45.0f, 180.0f, 0.0f);
constexpr float kOutdoorDistance = 40.0f;
constexpr float kOutdoorLens = 13.0f;
}  // namespace

CameraRig BuildCameraRig(engine::World& world, const game::GameSettings& settings, engine::Transform& player) {
  auto& brain = world.system<engine::CameraBrain>();
  brain.SetDefaultBlendTime(0.8f);

  // The track point starts on the player at ground height.
  engine::SceneObject& trackObject = world.CreateObject("CameraTrackPoint");
  trackObject.transform().SetPosition({player.position().x, 0.0f, player.position().z});
  auto& track = trackObject.AddComponent<game::CameraTrackPoint>();
  track.cameraSmoothTime = 0.35f;
  track.frontOffset = 3.0f;

  engine::SceneObject& outdoorObject = world.CreateObject("MovementCamera");
  outdoorObject.transform().SetRotation(kViewRotation);
  auto& outdoor = outdoorObject.AddComponent<engine::VirtualCamera>();
  outdoor.orthographicSize = kOutdoorLens;
  outdoor.followDistance = kOutdoorDistance;
  outdoor.followOffset = {0.0f, 2.0f, 0.0f};
  outdoor.SetFollow(&trackObject.transform());
  auto& movement = outdoorObject.AddComponent<game::MovementCamera>();
  // A gentle lean in while a tree is shaken, and a slow return: the view should
  // not pump at every tree the player walks past.
  movement.getCloserOrthoDistance = 11.0f;
  movement.getCloserDuration = 1.2f;
  movement.getCloserResetDuration = 1.0f;

  // The store view and the level-end camera are one: it hangs behind the revolver's
  // pivot, which looks into the store from the door side until the level ends; then
  // the pivot rides on the player and, given the main camera's rotation, turning it
  // circles the player.
  engine::SceneObject& pivot = world.CreateObject("CameraRevolver");
  pivot.transform().SetPosition({0.0f, 1.0f, -14.5f});
  pivot.transform().SetRotation(kViewRotation);
  engine::SceneObject& revolvingObject = world.CreateObject("StoreCamera", &pivot.transform());
  revolvingObject.transform().SetLocalPosition({0.0f, 0.0f, -kOutdoorDistance});
  auto& revolving = revolvingObject.AddComponent<engine::VirtualCamera>();
  revolving.orthographicSize = kOutdoorLens;
  auto& revolver = pivot.AddComponent<game::CameraRevolver>();
  revolver.revolvingPeriod = 12.0f;
  revolver.player = &player;

  engine::SceneObject& handlerObject = world.CreateObject("VirtualCameraHandler");
  auto& handler = handlerObject.AddComponent<game::VirtualCameraHandler>();
  handler.brain = &brain;
  handler.virtualCameras = {&outdoor, &revolving};
  handler.initialCamera = &revolving;  // every level starts in the store
  handler.getInsideBlendTime = 0.8f;
  handler.getOutsideBlendTime = 0.8f;
  movement.cameraHandler = &handler;
  revolver.cameraHandler = &handler;

  auto& distance = handlerObject.AddComponent<game::CameraDistanceController>();
  distance.movementCamera = &movement;
  distance.cameraRevolver = &revolver;
  distance.gameSettings = &settings;
  distance.scaleVsDistanceCurve.keys = {{1.0f, kOutdoorDistance}, {2.0f, 1.5f * kOutdoorDistance}};
  return {&handler, &revolver};
}

}  // namespace content
