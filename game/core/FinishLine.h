#pragma once
// Ends the level when crossed: the first collider to enter its trigger, or a
// control or animation event bound to OnLevelFinishCrossed. Later entries do nothing.

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"

namespace game {

class FinishLine : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider&) override {
    if (_crossed) return;
    _crossed = true;
    OnLevelFinishCrossed();
  }
  void OnLevelFinishCrossed() { world().system<EventManager>().OnLevelCompleted(); }
  bool crossed() const { return _crossed; }

 private:
  bool _crossed = false;
};

}  // namespace game
