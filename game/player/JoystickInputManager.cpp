/*
 * Rotates the joystick's axes by the angle between the main camera's ground heading and the
 * world's back direction, or passes them through unturned when there is no camera.
 */
#include "game/player/JoystickInputManager.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/services/joystick/IJoystick.h"
#include "engine/view/Camera.h"

namespace game {

void JoystickInputManager::Start() { _camera = engine::Camera::main(world()); }

engine::Camera* JoystickInputManager::MainCamera() const {
  // A cached camera that is no longer active and enabled is looked up again, hence the mutable
  // field.
  if (!_camera || !_camera->isActiveAndEnabled()) _camera = engine::Camera::main(world());
  return _camera;
}

engine::Vector2 JoystickInputManager::GetDirection() const {
  if (!joystick) return engine::Vector2::zero();
  float angle = 0.0f;
  if (const engine::Camera* camera = MainCamera()) {
    const engine::Vector3 f = camera->transform().forward();
    const engine::Vector3 onGround = f - engine::Vector3::up() * engine::Vector3::Dot(f, engine::Vector3::up());
    // Unsigned: a camera turned left and one turned right turn the input alike.
    angle = engine::Vector3::Angle(onGround, engine::Vector3::back());
  }
  // A camera facing world forward gives 180 degrees, so (0, 1) comes out as (0, -1); the movement
  // controller negates it again.
  const engine::Quaternion turn = engine::Quaternion::AngleAxis(-angle, engine::Vector3::forward());
  const engine::Vector3 turned = turn * engine::Vector3{joystick->Horizontal(), joystick->Vertical(), 0.0f};
  return {turned.x, turned.y};
}

}  // namespace game
