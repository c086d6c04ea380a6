#include "game/core/NewLevel.h"

#include "engine/core/World.h"
#include "game/core/EventManager.h"

namespace game {

void NewLevel::OnTriggerEnter(engine::Collider&) {
  if (_triggered) return;
  _triggered = true;
  world().system<EventManager>().OnNextClicked();
}

void NewLevel::LoadNewLevel() { world().system<EventManager>().OnNextClicked(); }

}  // namespace game
