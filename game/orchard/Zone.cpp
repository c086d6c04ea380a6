/*
 * Turns continuous trigger contact with the player into single calls: _triggerVirginity flips with
 * each one, so neither resting nor holding repeats it.
 */
#include "game/orchard/Zone.h"

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider.h"
#include "game/core/PlayerCollider.h"

namespace game {

void Zone::OnZoneTriggered(engine::Collider*) {}
void Zone::OnZoneExit(engine::Collider*) {}

void Zone::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  const bool touched = world().system<engine::PointerInput>().GetMouseButton(0);
  if (_triggerVirginity && !touched) {
    _triggerVirginity = false;
    OnZoneTriggered(&other);
  } else if (touched && !_triggerVirginity) {
    _triggerVirginity = true;
    OnZoneExit(&other);
  }
}

// Touching and then walking out calls OnZoneExit twice, so overrides must tolerate a repeat.
void Zone::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  OnZoneExit(&other);
}

}  // namespace game
