#pragma once
// On the pivot of the level-end camera: turns it around the player, one turn
// every revolvingPeriod seconds, for as long as the level-end screen shows.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class VirtualCameraHandler;

class CameraRevolver : public engine::Component {
 public:
  float revolvingPeriod = 12.0f;
  VirtualCameraHandler* cameraHandler = nullptr;
  // When set, the pivot moves onto the player (1 unit up) as the revolution starts;
  // until then it may serve another view, such as the store's.
  engine::Transform* player = nullptr;

  void Awake() override;

  void StartRevolvingAroundPlayer();
  void StopRevolving();
  bool isRevolving() const { return _revolution.IsActive(); }

 private:
  engine::Camera* _mainCamera = nullptr;
  engine::Tween _revolution;
};

}  // namespace game
