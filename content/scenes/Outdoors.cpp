#include "content/scenes/Outdoors.h"

#include "content/GameContent.h"
#include "content/island/IslandLayout.h"
#include "content/parts/ShapeParts.h"
#include "content/scenes/CameraRig.h"
#include "content/scenes/Orchard.h"
#include "content/scenes/OutdoorPlayer.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "game/economy/UpgradeManager.h"
#include "game/player/Cursor.h"
#include "game/player/JoystickInputManager.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/player/PathScript.h"
#include "game/player/SwerveInputManager.h"

namespace content {

namespace {

using engine::Vector3;

constexpr int32_t kIgnoreRaycastLayer = 2;

void AddWall(engine::World& world, const char* name, Vector3 centre, Vector3 size) {
  engine::SceneObject& wall = world.CreateObject(name);
  wall.layer = kIgnoreRaycastLayer;  // taps go through the walls to what the player sees
  wall.transform().SetPosition(centre);
  wall.AddComponent<engine::BoxCollider>().size = size;
}

// Invisible walls round the store; the island's ground walls its shores.
void AddStoreWalls(engine::World& world) {
  // The store's shell, open at the door so the player can walk in and out.
  AddWall(world, "StoreBack", {0.0f, 2.0f, -19.0f}, {14.0f, 4.0f, 0.4f});
  AddWall(world, "StoreWest", {-7.0f, 2.0f, -15.0f}, {0.4f, 4.0f, 8.0f});
  AddWall(world, "StoreEast", {7.0f, 2.0f, -15.0f}, {0.4f, 4.0f, 8.0f});
  AddWall(world, "StoreFrontWest", {-4.2f, 2.0f, -11.0f}, {5.6f, 4.0f, 0.4f});
  AddWall(world, "StoreFrontEast", {4.2f, 2.0f, -11.0f}, {5.6f, 4.0f, 0.4f});
}

void AddPath(engine::World& world) {
  engine::SceneObject& path = AddPart(world, "Path", engine::ShapeKind::Box, {0.0f, 0.022f, 1.0f}, {3.0f, 0.05f, 26.0f},
                                      engine::Color::FromBytes(222, 196, 150));
  auto& trigger = path.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {3.0f, 2.0f, 26.0f};  // taller than the painted path, so a walker is inside it
  path.AddComponent<game::PathScript>();
}

}  // namespace

Outdoors BuildOutdoors(engine::World& world, const GameContent& content, const IslandLayout& island) {
  const game::GameSettings& settings = content.assets().settings;
  engine::SceneObject& input = world.CreateObject("Input");
  auto& joystick = world.system<engine::FloatingJoystick>();
  input.AddComponent<game::JoystickInputManager>().joystick = &joystick;
  auto& swerve = input.AddComponent<game::SwerveInputManager>();
  swerve.joystick = &joystick;
  // A key press reads as a swipe well past what a tree needs to count it.
  swerve.keySwipePixels = 2.0f * settings.neededSwerveDistance + 1.0f;
  input.AddComponent<game::Cursor>();

  AddStoreWalls(world);
  AddPath(world);
  const OutdoorPlayer player = BuildOutdoorPlayer(world, settings);
  BuildOrchard(world, content, island.startTrees, MostTreesOfOneKind(island));
  const CameraRig rig = BuildCameraRig(world, settings, player.movement->transform());

  engine::SceneObject& upgradesObject = world.CreateObject("UpgradeManager");
  auto& upgrades = upgradesObject.AddComponent<game::UpgradeManager>();
  upgrades.gameSettings = &settings;
  return {player.movement, player.coordinator, rig.revolver, &upgrades};
}

}  // namespace content
