#include "game/player/SwerveInputManager.h"

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/services/joystick/IJoystick.h"

namespace game {

namespace {
constexpr float kKeyDeflection = 0.5f;  // how far an axis must go to count as its key held
}  // namespace

// While the joystick is shown the keys steer it; they swipe only while it is hidden.
float SwerveInputManager::KeySide() const {
  if (!joystick || joystick->isShown()) return 0.0f;
  const float x = joystick->keyboardAxes().x;
  if (x >= kKeyDeflection) return 1.0f;
  if (x <= -kKeyDeflection) return -1.0f;
  return 0.0f;
}

// A press shorter than the trees' reading interval still counts: it is kept until read.
void SwerveInputManager::Update() {
  const float side = KeySide();
  if (side != 0.0f && side != _heldSide) _pressedSide = side;
  _heldSide = side;
}

engine::Vector2 SwerveInputManager::GetDisplacement() {
  const engine::Vector2 pointer = PointerDisplacement();
  const float held = KeySide();
  const float side = _pressedSide != 0.0f ? _pressedSide : held;
  _pressedSide = 0.0f;
  if (pointer != engine::Vector2::zero() || side == 0.0f) return pointer;
  return {side * keySwipePixels, 0.0f};
}

engine::Vector2 SwerveInputManager::PointerDisplacement() {
  const engine::PointerInput& input = world().system<engine::PointerInput>();
  if (input.touchCount() > 0) return input.GetTouch(0).deltaPosition;
  if (input.GetMouseButtonDown(0)) {
    _previousPosition = input.mousePosition();
    _displacement = engine::Vector2::zero();
    return engine::Vector2::zero();
  }
  if (input.GetMouseButtonUp(0)) {
    _previousPosition = engine::Vector2::zero();
    _displacement = engine::Vector2::zero();
    return engine::Vector2::zero();
  }
  if (input.GetMouseButton(0)) {
    _displacement = input.mousePosition() - _previousPosition;
    _previousPosition = input.mousePosition();
    return _displacement;
  }
  return engine::Vector2::zero();
}

void SwerveInputManager::RegisterFirstInput() {
  _previousPosition = world().system<engine::PointerInput>().mousePosition();
}

}  // namespace game
