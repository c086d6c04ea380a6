#pragma once
// The ways in and out of the store: the trigger in front of the door that takes the
// player in, and the exit control on screen that sends the player out.
namespace engine {
class World;
}

namespace game {
class PlayerMovementCoordinator;
}

namespace content {

void BuildStoreDoor(engine::World& world, game::PlayerMovementCoordinator& player);

}  // namespace content
