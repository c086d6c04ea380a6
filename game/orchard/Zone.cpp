#include "game/orchard/Zone.h"

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerMovementCoordinator.h"

namespace game {

namespace {
PlayerMovementCoordinator* CoordinatorOf(engine::Collider& collider) {
  return collider.sceneObject().GetComponentInParent<PlayerMovementCoordinator>();
}
}  // namespace

void Zone::OnZoneTriggered(PlayerMovementCoordinator*) {}
void Zone::OnZoneExit(PlayerMovementCoordinator*) {}

void Zone::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  const bool touched = world().system<engine::PointerInput>().GetMouseButton(0);
  if (_triggerVirginity && !touched) {
    _triggerVirginity = false;
    OnZoneTriggered(CoordinatorOf(other));
  } else if (touched && !_triggerVirginity) {
    _triggerVirginity = true;
    OnZoneExit(CoordinatorOf(other));
  }
}

void Zone::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  OnZoneExit(CoordinatorOf(other));
}

}  // namespace game
