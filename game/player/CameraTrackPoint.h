#pragma once
// The point the outdoor camera follows: it keeps the player's z exactly (plus its
// starting offset), follows the player's x smoothly, and keeps its own height.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class CameraTrackPoint : public engine::Component {
 public:
  float cameraSmoothTime = 0.3f;
  float cameraXSensitivity = 1.0f;
  float cameraOffsetReachDuration = 1.0f;
  float frontOffset = 0.0f;

  void Start() override;
  void Update() override;
  // Eases the point ahead of the player by frontOffset.
  void GetCloser();

 private:
  engine::Transform* _followed = nullptr;
  engine::Vector3 _firstDistance;
  float _zOffset = 0.0f;
  float _xVelocity = 0.0f;
};

}  // namespace game
