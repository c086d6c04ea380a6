#pragma once
// The level's virtual cameras: the outdoor camera following a track point over the
// player, the camera that circles the player at the level's end, and the handler
// that makes one of them live.

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
struct GameSettings;
class CameraRevolver;
class VirtualCameraHandler;
}  // namespace game

namespace content {

struct CameraRig {
  game::VirtualCameraHandler* handler = nullptr;
  game::CameraRevolver* revolver = nullptr;
};

CameraRig BuildCameraRig(engine::World& world, const game::GameSettings& settings, engine::Transform& player);

}  // namespace content
