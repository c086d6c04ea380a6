#pragma once
// Eases the follow distance of the outdoor and the revolving camera to the
// distance that suits the player's size.

#include "engine/core/Component.h"
#include "game/cameras/KeyCurve.h"

namespace engine {
class VirtualCamera;
}

namespace game {

struct GameSettings;
class CameraRevolver;
class MovementCamera;

class CameraDistanceController : public engine::Component {
 public:
  MovementCamera* movementCamera = nullptr;
  CameraRevolver* cameraRevolver = nullptr;
  const GameSettings* gameSettings = nullptr;
  KeyCurve scaleVsDistanceCurve;
  float floatComparisonOffset = 0.01f;

  void Start() override;
  void Update() override;

  void AdjustCameraDistanceByPlayerScale(float scale);
  bool isLerping() const { return _lerping; }

 private:
  void Apply(float distance);
  engine::VirtualCamera* _outdoor = nullptr;
  engine::VirtualCamera* _revolving = nullptr;
  float _start = 0.0f;
  float _target = 0.0f;
  float _duration = 0.0f;
  float _elapsed = 0.0f;
  bool _lerping = false;
};

}  // namespace game
