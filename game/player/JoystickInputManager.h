#pragma once
// Turns the on-screen joystick's axes into a movement direction that takes the
// main camera's heading into account.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {
class Camera;
class IJoystick;
}  // namespace engine

namespace game {

class JoystickInputManager : public engine::Component {
 public:
  engine::IJoystick* joystick = nullptr;

  // The joystick's axes turned by the camera's heading away from the world's back
  // direction; (0, 0) without a joystick.
  engine::Vector2 GetDirection() const;

  void Start() override;

 private:
  // The main camera of the scene, found once: the direction is asked every physics step.
  engine::Camera* MainCamera() const;
  mutable engine::Camera* _camera = nullptr;
};

}  // namespace game
