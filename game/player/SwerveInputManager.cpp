#include "game/player/SwerveInputManager.h"

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"

namespace game {

engine::Vector2 SwerveInputManager::GetDisplacement() {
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
