/*
 * Moves the follow distance of both cameras together at a steady speed.
 * AdjustCameraDistanceByPlayerScale fixes the start, target and duration, and Update carries the
 * move on each frame until the outdoor camera is near the target. That camera is the one measured,
 * so without it neither moves.
 */
#include "game/cameras/CameraDistanceController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "game/cameras/CameraRevolver.h"
#include "game/cameras/MovementCamera.h"
#include "game/core/GameSettings.h"

namespace game {

void CameraDistanceController::Start() {
  if (movementCamera) _outdoor = movementCamera->virtualCamera();
  if (cameraRevolver) _revolving = cameraRevolver->sceneObject().GetComponentInChildren<engine::VirtualCamera>(true);
}

void CameraDistanceController::AdjustCameraDistanceByPlayerScale(float scale) {
  if (!_outdoor) return;
  _start = _outdoor->followDistance;
  _target = scaleVsDistanceCurve.Evaluate(scale);
  const float rate = gameSettings ? gameSettings->cameraDistanceChangeSpeed : 5.0f;
  // Time is distance over speed: from 10 to 14 at a speed of 5 takes 0.8 seconds. A speed of zero
  // or less gives 0, which Update turns into an immediate jump.
  _duration = rate > 0.0f ? std::fabs(_start - _target) / rate : 0.0f;
  _elapsed = 0.0f;
  _lerping = true;
}

void CameraDistanceController::Apply(float distance) {
  if (_outdoor) _outdoor->followDistance = distance;
  if (_revolving) _revolving->followDistance = distance;
}

void CameraDistanceController::Update() {
  if (!_lerping || !_outdoor) return;
  // Within the tolerance the exact target is set, so no small remainder is left when the move
  // ends.
  if (std::fabs(_outdoor->followDistance - _target) <= floatComparisonOffset) {
    Apply(_target);
    _lerping = false;
    return;
  }
  _elapsed += world().time().deltaTime();
  const float f = _duration > 0.0f ? std::clamp(_elapsed, 0.0f, _duration) / _duration : 1.0f;
  Apply(_start + (_target - _start) * std::clamp(f, 0.0f, 1.0f));
}

}  // namespace game
