#pragma once
// Everything of a level outside the store: touch input, the player, the store's
// walls, the path, the orchard's first trees, the camera rig and the upgrade levels.

namespace engine {
class World;
}

namespace game {
class CameraRevolver;
class JoystickPlayerMovementController;
class PlayerMovementCoordinator;
class UpgradeManager;
}  // namespace game

namespace content {

class GameContent;
struct IslandLayout;

// What the level's session is wired to.
struct Outdoors {
  game::JoystickPlayerMovementController* movement = nullptr;
  game::PlayerMovementCoordinator* coordinator = nullptr;
  game::CameraRevolver* revolver = nullptr;
  game::UpgradeManager* upgrades = nullptr;
};

Outdoors BuildOutdoors(engine::World& world, const GameContent& content, const IslandLayout& island);

}  // namespace content
