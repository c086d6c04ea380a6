#pragma once
// The level's virtual cameras: the outdoor camera following a track point over the
// player, the store view on the level-end revolver's pivot, and the handler that
// makes one of them live.

namespace engine {
class World;
}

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

CameraRig BuildCameraRig(engine::World& world, const game::GameSettings& settings);

}  // namespace content
