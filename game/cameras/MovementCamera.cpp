/*
 * Tweens the orthographic size of the object's virtual camera between a close-up and the size
 * recorded in Start, and asks the camera handler to make camera 0 live.
 */
#include "game/cameras/MovementCamera.h"

#include "engine/core/World.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "game/cameras/VirtualCameraHandler.h"

namespace game {

void MovementCamera::Awake() { _camera = GetComponent<engine::VirtualCamera>(); }

void MovementCamera::Start() {
  if (_camera) _defaultSize = _camera->orthographicSize;
}

void MovementCamera::ZoomTo(float size, float duration) {
  if (!_camera) return;
  engine::VirtualCamera* camera = _camera;
  // A zoom still running is stopped first, so two tweens never write the size at once.
  _zoom.Kill();
  _zoom = engine::Tweens::To(
      sceneObject(), [camera] { return camera->orthographicSize; }, [camera](float v) { camera->orthographicSize = v; },
      size, duration);
}

void MovementCamera::GetCloser() { ZoomTo(getCloserOrthoDistance, getCloserDuration); }
void MovementCamera::ResetDistance() { ZoomTo(_defaultSize, getCloserResetDuration); }

void MovementCamera::ShowThisCamera() {
  if (cameraHandler) cameraHandler->ChangeCameraTo(0);
}

}  // namespace game
