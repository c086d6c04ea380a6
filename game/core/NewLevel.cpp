#include "game/core/NewLevel.h"

#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/core/PlayerCollider.h"

namespace game {

void NewLevel::OnTriggerEnter(engine::Collider& other) {
  // Only the player leaves the level: scenery or a customer at the exit must not skip one.
  if (_triggered || !IsPlayerCollider(other)) return;
  _triggered = true;
  world().system<EventManager>().OnNextClicked();
}

void NewLevel::LoadNewLevel() { world().system<EventManager>().OnNextClicked(); }

}  // namespace game
