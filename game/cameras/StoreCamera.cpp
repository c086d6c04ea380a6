/*
 * Scrolls the object along z with the pointer's vertical movement, once the welcome canvas has
 * ended. Update takes a touch or else a held mouse button, ignores it over the interface, and
 * clamps the new z between the bound chosen by SetBridgeLevel and maxZ.
 */
#include "game/cameras/StoreCamera.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/UiSystem.h"
#include "game/widgets/WelcomeCanvas.h"

namespace game {

void StoreCamera::Start() {
  _startPosition = transform().localPosition();
  _welcomeCanvas = world().FindObjectOfType<WelcomeCanvas>(true);
}

bool StoreCamera::PointerOverInterface() const {
  if (const auto& offTheInterface = world().system<EventManager>().IsPointerOffTheInterface) return !offTheInterface();
  return world().system<engine::UiSystem>().IsPointerOverInterface();
}

void StoreCamera::Update() {
  if (_welcomeCanvas && !_welcomeCanvas->hasEnded) return;
  const engine::PointerInput& input = world().system<engine::PointerInput>();
  // A finger on a phone; in the window a held mouse button drags the same way.
  const bool touching = input.touchCount() > 0;
  const bool dragging = !touching && input.GetMouseButton(0) && !input.GetMouseButtonDown(0);
  const engine::Vector2 mouse = input.mousePosition();
  const float mouseMoved = mouse.y - _lastMouse.y;
  // Stored before the returns below, so a drag that starts later measures one frame's movement and
  // not the whole way since the last drag.
  _lastMouse = mouse;
  if (!touching && !dragging) return;
  if (PointerOverInterface()) return;
  engine::Vector3 p = transform().localPosition();
  const float moved = (touching ? input.GetTouch(0).deltaPosition.y : mouseMoved) * sensitivity;
  // With sensitivity 0.02, a y movement of +50 pixels lowers z by 1. The inner max keeps the range
  // valid when maxZ is below _minZ; z then stays at _minZ.
  p.z = std::clamp(p.z - moved, _minZ, std::max(_minZ, maxZ));
  transform().SetLocalPosition(p);
}

void StoreCamera::ResetPos() { transform().SetLocalPosition(_startPosition); }

void StoreCamera::SetBridgeLevel(int32_t level) {
  if (level < 0 || level >= static_cast<int32_t>(minZLevels.size())) {
    world().log().LogWarning("StoreCamera: no lower bound for bridge level " + std::to_string(level));
    return;
  }
  _minZ = minZLevels[static_cast<size_t>(level)];
}

}  // namespace game
