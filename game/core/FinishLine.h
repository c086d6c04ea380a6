#pragma once
// Ends the level when crossed: the first time the player enters its trigger, or
// through a control or animation event bound to OnLevelFinishCrossed. Later
// entries, and every other collider, do nothing.

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/core/PlayerCollider.h"

namespace game {

class FinishLine : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (_crossed || !IsPlayerCollider(other)) return;
    _crossed = true;
    OnLevelFinishCrossed();
  }
  void OnLevelFinishCrossed() { world().system<EventManager>().OnLevelCompleted(); }
  bool crossed() const { return _crossed; }

 private:
  bool _crossed = false;
};

}  // namespace game
