#pragma once
// On the outdoor virtual camera: zooms in while a tree is shaken and back out after.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class VirtualCameraHandler;

class MovementCamera : public engine::Component {
 public:
  float getCloserOrthoDistance = 8.0f;
  float getCloserDuration = 0.4f;
  float getCloserResetDuration = 0.4f;
  VirtualCameraHandler* cameraHandler = nullptr;

  void Awake() override;
  void Start() override;

  void GetCloser();
  void ResetDistance();
  void ShowThisCamera();

  engine::VirtualCamera* virtualCamera() const { return _camera; }
  float defaultOrthographicSize() const { return _defaultSize; }

 private:
  void ZoomTo(float size, float duration);
  engine::VirtualCamera* _camera = nullptr;
  float _defaultSize = 0.0f;
  engine::Tween _zoom;
};

}  // namespace game
