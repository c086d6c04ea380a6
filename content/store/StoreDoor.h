#pragma once
// The ways in and out of the store: the trigger in front of the door that takes the
// player in, and the exit control on screen that sends the player out.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class PlayerMovementCoordinator;
}

namespace content {

// The exit control goes into the HUD's in-store button set.
void BuildStoreDoor(engine::World& world, game::PlayerMovementCoordinator& player, engine::Transform& inStoreButtons);

}  // namespace content
