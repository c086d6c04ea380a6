/*
 * Switches the outdoor controller's boost from the path's trigger events, for colliders tagged as
 * the player.
 */
#include "game/player/PathScript.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/PlayerCollider.h"
#include "game/player/JoystickPlayerMovementController.h"

namespace game {

void PathScript::Start() { _controller = world().FindObjectOfType<JoystickPlayerMovementController>(true); }

// Set on every stay event rather than on entry, so leaving one of two overlapping paths is undone
// by the other's next event.
void PathScript::OnTriggerStay(engine::Collider& other) {
  if (_controller && other.CompareTag(kPlayerTag)) _controller->MakeBoosted(true);
}

void PathScript::OnTriggerExit(engine::Collider& other) {
  if (_controller && other.CompareTag(kPlayerTag)) _controller->MakeBoosted(false);
}

}  // namespace game
