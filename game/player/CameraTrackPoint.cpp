/*
 * Moves the point after the player each frame, starting from the offset measured in Start; without
 * a player it stays put.
 */
#include "game/player/CameraTrackPoint.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/core/Mathf.h"
#include "game/player/JoystickPlayerMovementController.h"

namespace game {

void CameraTrackPoint::Start() {
  if (auto* player = world().FindObjectOfType<JoystickPlayerMovementController>(true)) {
    _followed = &player->transform();
    _firstDistance = transform().position() - _followed->position();
  }
}

void CameraTrackPoint::Update() {
  if (!_followed) return;
  const engine::Vector3 t = _followed->position();
  const engine::Vector3 c = transform().position();
  // Only x is damped: y is the point's own and z is set exactly below.
  const float x = engine::Mathf::SmoothDamp(c.x, t.x * cameraXSensitivity, _xVelocity, cameraSmoothTime, world().time().deltaTime());
  // With a starting offset of -6, a player at z 20 and _zOffset 2, the point sits at z 16.
  transform().SetPosition({x, c.y, t.z + _firstDistance.z + _zOffset});
}

// Tweens _zOffset instead of the position, since Update rewrites z every frame and would undo a
// direct move.
void CameraTrackPoint::GetCloser() {
  engine::Tweens::To(
      sceneObject(), [this] { return _zOffset; }, [this](float v) { _zOffset = v; }, frontOffset,
      cameraOffsetReachDuration);
}

}  // namespace game
