/*
 * Ends a level in up to three stages: out of the store, along the island to the finish line, then
 * the button to the next level. Act tests them from the last stage backwards on each call and
 * stores no stage, so it picks up wherever the world stands. IsWanted holds while the button can
 * be pressed, or while the dock is open, no tree is shaking and a finish line is still uncrossed.
 */
#include "app/autopilot/LeaveGoal.h"

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FinishLine.h"
#include "game/orchard/ExplorationManager.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/session/SessionManager.h"

namespace app {

namespace {
bool TapRect(Hands& hands, const engine::SceneObject& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return false;
  const engine::Rect r = rect->screenRect();
  // Aims at the middle: x 100 with width 40 gives 120.
  return hands.Tap({r.x + 0.5f * r.width, r.y + 0.5f * r.height});
}
}  // namespace

// A button that is there but not interactable counts as none, so IsWanted and Act fall through to
// the dock instead of tapping it too early.
engine::Button* LeaveGoal::NextButton() const {
  engine::SceneObject* object = _world.Find(content::names::kNextButton);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->IsInteractable() ? button : nullptr;
}

bool LeaveGoal::DockOpen(const GameView& view) {
  const game::SessionManager* session = view.session();
  return session && session->explorationManager && session->explorationManager->isDockOpen();
}

bool LeaveGoal::IsWanted(const GameView& view) const {
  if (NextButton()) return true;
  if (!DockOpen(view)) return false;
  // A tree shaking under the player holds it still: the harvest finishes it first.
  if (view.ShakingTree()) return false;
  const auto* exit = _world.FindObjectOfType<game::FinishLine>();
  return exit && !exit->crossed();
}

void LeaveGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  if (engine::Button* next = NextButton()) {
    _activity = "moving on to the next level";
    TapRect(hands, next->sceneObject());
    return;
  }
  // IsWanted leaves the sight alone, so it is refreshed here before it is asked about the player
  // and the exit.
  _sight.Refresh();
  if (_sight.playerInside()) {
    _activity = "going out to the dock";
    if (engine::SceneObject* exit = _sight.ExitControl())
      TapRect(hands, *exit);
    else
      hands.Lift();
    return;
  }
  const game::JoystickPlayerMovementController* player = view.player();
  const auto* dock = _world.FindObjectOfType<game::FinishLine>();
  if (!player || !player->isActiveAndEnabled() || !dock) {
    _activity = "waiting";
    hands.Lift();
    return;
  }
  _activity = "walking to the dock";
  const engine::Vector3 at = player->transform().position();
  // With no open way the target falls back to the player's own place, which makes the direction
  // zero.
  engine::Vector3 towards = view.WayTowards(at, dock->transform().position()).value_or(at) - at;
  towards.y = 0.0f;
  hands.Steer(at, towards);
}

}  // namespace app
