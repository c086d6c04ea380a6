#pragma once
// The outdoor player character: a body with its collider tagged "Player", the
// pick-up trigger and the fruit stack on its back, the movement controller, the
// animator driving a character of simple parts, and the dust at its feet.

namespace engine {
class World;
}

namespace game {
struct GameSettings;
class FruitCollectionController;
class JoystickPlayerMovementController;
class PlayerMovementCoordinator;
}  // namespace game

namespace content {

struct OutdoorPlayer {
  game::JoystickPlayerMovementController* movement = nullptr;
  game::PlayerMovementCoordinator* coordinator = nullptr;
  game::FruitCollectionController* stack = nullptr;
};

OutdoorPlayer BuildOutdoorPlayer(engine::World& world, const game::GameSettings& settings);

}  // namespace content
