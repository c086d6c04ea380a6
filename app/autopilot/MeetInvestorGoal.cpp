/*
 * Walks the player up to the investor for as long as it is present. IsWanted and Act both go
 * through Present, which also clears the walk's clock and the give-up mark once the investor is
 * gone, so a new appearance starts clean.
 */
#include "app/autopilot/MeetInvestorGoal.h"

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "engine/core/World.h"
#include "game/economy/InvestorComingScript.h"
#include "game/player/JoystickPlayerMovementController.h"

namespace app {

game::InvestorComingScript* MeetInvestorGoal::Present(const GameView& view) const {
  auto* investor = view.world().FindObjectOfType<game::InvestorComingScript>();
  if (!investor || !investor->investorPresent) {
    // Gone (or met and answered): its next appearance is a fresh walk.
    _walkingSince = -1.0;
    _gaveUp = false;
    return nullptr;
  }
  const game::JoystickPlayerMovementController* player = view.player();
  // Stays below the reset above: a walk given up would otherwise never be tried again.
  if (_gaveUp || !player || !player->isActiveAndEnabled()) return nullptr;
  // A tree that has grown under the player's feet holds it until it is shaken.
  return view.ShakingTree() ? nullptr : investor;
}

bool MeetInvestorGoal::IsWanted(const GameView& view) const {
  const game::InvestorComingScript* investor = Present(view);
  if (!investor) return false;
  const engine::Vector3 at = view.player()->transform().position();
  return view.WayTowards(at, investor->transform().position()).has_value();
}

void MeetInvestorGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  const game::InvestorComingScript* investor = Present(view);
  if (!investor) return;
  const double now = view.now();
  if (_walkingSince < 0.0) _walkingSince = now;
  // The clock starts at the first Act and keeps running while other goals act. Begun at 100 s, the
  // walk ends in the first Act past 140 s, and from then on Present returns null until the
  // investor leaves.
  if (now - _walkingSince > kGiveUpSeconds) {
    _gaveUp = true;
    hands.Lift();
    return;
  }
  const engine::Vector3 at = view.player()->transform().position();
  engine::Vector3 towards = view.WayTowards(at, investor->transform().position()).value_or(at) - at;
  towards.y = 0.0f;
  hands.Steer(at, towards);
}

}  // namespace app
