/*
 * Turns this object round the player without end, with the camera handler on camera 1 meanwhile
 * and back on 0 after stopping.
 */
#include "game/cameras/CameraRevolver.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Camera.h"
#include "game/cameras/VirtualCameraHandler.h"

namespace game {

void CameraRevolver::Awake() { _mainCamera = engine::Camera::main(world()); }

void CameraRevolver::StartRevolvingAroundPlayer() {
  if (player && transform().parent() != player) {
    transform().SetParent(player, false);
    transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  }
  if (_mainCamera) transform().SetRotation(_mainCamera->transform().rotation());
  if (cameraHandler) cameraHandler->ChangeCameraTo(1);
  // An earlier turn has to end first, or two tweens would drive the same rotation.
  _revolution.Kill();
  const engine::Vector3 start = transform().eulerAngles();
  // A full turn ends facing the way it began, say yaw 30 to 390, so restarting the loop shows no
  // jump, and linear easing keeps the speed even across the seam.
  _revolution = engine::Tweens::Rotate(transform(), start + engine::Vector3{0.0f, 360.0f, 0.0f}, revolvingPeriod,
                                       engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart);
}

void CameraRevolver::StopRevolving() {
  if (_revolution.IsActive()) _revolution.Kill();
  if (cameraHandler) cameraHandler->ChangeCameraTo(0);
}

}  // namespace game
