#pragma once
// The effects around a level's HUD: the curtains between levels, the welcome
// board hung in front of the camera, and the confetti of a finished level.

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class ConfettiHandler;
}

namespace content {

void BuildLevelCurtains(engine::World& world);
// Hung from the camera, so it stays in view wherever the camera goes.
void BuildWelcomeBoard(engine::World& world, engine::Transform& camera);
game::ConfettiHandler& BuildConfetti(engine::World& world, engine::Transform& camera);

}  // namespace content
