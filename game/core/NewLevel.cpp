#include "game/core/NewLevel.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EventManager.h"

namespace game {

void NewLevel::OnTriggerEnter(engine::Collider& other) {
  // Only the player leaves the level: scenery or a customer at the exit must not skip one.
  const engine::Rigidbody* body = other.attachedRigidbody();
  const bool isPlayer = other.CompareTag(kPlayerTag) || (body && body->CompareTag(kPlayerTag));
  if (_triggered || !isPlayer) return;
  _triggered = true;
  world().system<EventManager>().OnNextClicked();
}

void NewLevel::LoadNewLevel() { world().system<EventManager>().OnNextClicked(); }

}  // namespace game
