#pragma once
// Pieces every scene has: the main camera and the main light.

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace content {

engine::Camera& AddMainCamera(engine::World& world);
void AddMainLight(engine::World& world);

}  // namespace content
