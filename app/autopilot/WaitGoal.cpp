/*
 * Lifts the hands and lets the player stand still, unless the player is active, already moving and
 * inside a tree's zone; then it steers sideways along x until a later call finds the player
 * outside.
 */
#include "app/autopilot/WaitGoal.h"

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "game/orchard/TreeZone.h"
#include "game/player/JoystickPlayerMovementController.h"

namespace app {

void WaitGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  const game::JoystickPlayerMovementController* player = view.player();
  if (!player || !player->isActiveAndEnabled() || !player->isMoving) {
    hands.Lift();
    _activity = "waiting";
    return;
  }
  const engine::Vector3 at = player->transform().position();
  if (const game::TreeZone* tree = view.TreeAt(at)) {
    // Away from the trunk, across the orchard's middle.
    const float away = at.x < tree->transform().position().x ? -1.0f : 1.0f;
    // The player's side of the trunk picks the direction: a player at x 2 beside a trunk at 3 goes
    // towards -x, and a tie goes towards +x.
    hands.Steer(at, {away, 0.0f, 0.0f});
    _activity = "waiting: stepping clear of a tree";
    return;
  }
  hands.Lift();
  _activity = "waiting";
}

}  // namespace app
