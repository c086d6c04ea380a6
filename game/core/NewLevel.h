#pragma once
// The level's exit: the first time the player (a collider tagged "Player", or one
// on the player's body) enters its trigger, the game moves on to the next level.
// Later entries, and every other collider, do nothing.

#include "engine/core/Component.h"
#include "game/core/PlayerCollider.h"

namespace game {

class NewLevel : public engine::Component {
 public:
  static constexpr const char* kPlayerTag = game::kPlayerTag;
  void OnTriggerEnter(engine::Collider& other) override;
  // Moves on unconditionally; bound to a control or an animation event.
  void LoadNewLevel();
  bool triggered() const { return _triggered; }

 private:
  bool _triggered = false;
};

}  // namespace game
