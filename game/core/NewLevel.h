#pragma once
// The level's exit: the first collider to enter its trigger moves the game on
// to the next level. Later entries do nothing.

#include "engine/core/Component.h"

namespace game {

class NewLevel : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  // Moves on unconditionally; bound to a control or an animation event.
  void LoadNewLevel();
  bool triggered() const { return _triggered; }

 private:
  bool _triggered = false;
};

}  // namespace game
