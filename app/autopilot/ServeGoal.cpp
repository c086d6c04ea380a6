/*
 * Runs the player's time in the store and its way through the door in both directions. IsWanted
 * refreshes the sight, and Act and the helpers work from that reading, so Act has to follow an
 * IsWanted that returned true. Inside, ActInside picks at most one thing to tap per call; outside,
 * Act walks the player clear of the building or back to the entrance. GiveUp reaches into both
 * halves: it lets the player leave with juice in the tanks and then keeps it out for a time.
 */
#include "app/autopilot/ServeGoal.h"

#include <cmath>

#include "app/autopilot/GameView.h"
#include "app/autopilot/GoalWatch.h"
#include "app/autopilot/Hands.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/entrance/EntryZone.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/store/BoxTrigger.h"
#include "game/store/Coin.h"
#include "game/store/CoinCollection.h"
#include "game/store/IndoorPlayerMovementController.h"

namespace app {

namespace {
using engine::Vector3;
using States = game::IndoorPlayerMovementController::WorkerStates;

// The store's doorway: a point just inside it and one out on the path in front.
constexpr Vector3 kInsideTheDoor{0.0f, 0.0f, -12.2f};
constexpr Vector3 kOutsideTheDoor{0.0f, 0.0f, -8.0f};
constexpr float kFrontWallZ = -10.8f;
constexpr float kSideWallX = 6.8f;
constexpr float kDoorHalfWidth = 0.8f;
constexpr float kArrived = 0.35f;
}  // namespace

// Judged by position alone. Z falls on the way in, so z -12.2 at x 0 is inside and z -8 is not.
bool ServeGoal::InsideTheBuilding() const {
  const game::PlayerMovementCoordinator* player = _sight.player();
  if (!player) return false;
  const Vector3 at = player->transform().position();
  return at.z < kFrontWallZ && std::fabs(at.x) < kSideWallX;
}

bool ServeGoal::WantsToGoBackIn(const GameView& view) const {
  const game::FruitCollectionController* stack = view.stack();
  const game::JoystickPlayerMovementController* outdoor = view.player();
  if (!stack || !outdoor || !outdoor->isActiveAndEnabled() || view.ShakingTree()) return false;
  if (view.now() < _stayOutUntil) return false;
  if (stack->GetCollectedFruitsAmount() > 0) return false;  // deliver first
  const int32_t cups = _sight.committedJuice();
  if (_sight.JuiceNobodyWants()) return false;  // the waiting orders want another beverage
  // Four cups are worth the walk even with fruit left to pick; one to three are served only when
  // no tree is ripe and no fruit lies loose.
  if (cups >= kCupsWorthServing) return true;
  // Nothing left to harvest now: serve what there is.
  const Vector3 at = outdoor->transform().position();
  return cups > 0 && !view.NearestRipeTree(at) && !view.NearestLooseFruit(at, {});
}

bool ServeGoal::IsWanted(const GameView& view) const {
  _sight.Refresh();
  if (!_sight.player()) return false;
  if (_sight.playerInside()) return true;
  return InsideTheBuilding() || WantsToGoBackIn(view);
}

bool ServeGoal::GiveUp(const GameView& view) {
  // Lifts only the juice condition in ReadyToLeave; a cup on its way still holds the player in.
  _leaveNow = true;
  _stayOutUntil = view.now() + GoalWatch::kBenchSeconds;
  return true;
}

// Needs the sight to have a player, which IsWanted has made sure of. Juice that the orders can use
// keeps the player inside unless serving was given up.
bool ServeGoal::ReadyToLeave() const {
  if (!_leaveNow && _sight.committedJuice() > 0 && !_sight.JuiceNobodyWants()) return false;
  const game::IndoorPlayerMovementController* self = _sight.player()->indoorPlayerMovementController;
  // Never with a cup on its way: leaving would lose it.
  return !self || self->workerState() == States::Idle || self->workerState() == States::TakingOrder;
}

// Tips come first, then crates, then the exit. Each branch returns after its tap, so the finger is
// never sent to two places in one call.
void ServeGoal::ActInside(Hands& hands) {
  for (const game::CoinCollection* pile : _sight.piles()) {
    if (pile->coins().empty()) continue;
    _activity = "picking up tips";
    hands.TapWorld(pile->coins().back()->transform().position());
    return;
  }
  if (const game::BoxTrigger* crate = _sight.Crate()) {
    _activity = "opening a worker's crate";
    hands.TapWorld(crate->transform().position() + Vector3{0.0f, 0.8f, 0.0f});
    return;
  }
  if (ReadyToLeave()) {
    if (engine::SceneObject* exit = _sight.ExitControl()) {
      if (const auto* rect = exit->GetComponent<engine::RectTransform>()) {
        _activity = "going out for fruit";
        const engine::Rect r = rect->screenRect();
        hands.Tap({r.x + 0.5f * r.width, r.y + 0.5f * r.height});
        return;
      }
    }
  }
  // Also reached when the player may leave but the exit control or its rect is not there; the next
  // call tries again.
  _activity = "serving";
  hands.Lift();
}

void ServeGoal::WalkTo(const GameView& view, Hands& hands, Vector3 target) {
  const game::JoystickPlayerMovementController* outdoor = view.player();
  if (!outdoor) return;
  const Vector3 at = outdoor->transform().position();
  Vector3 towards = view.WayTowards(at, target).value_or(at) - at;
  towards.y = 0.0f;
  // Measured to the target itself, not to the way point, so reaching a crossing on the way does
  // not end the walk.
  if (GameView::FlatDistance(target, at) < kArrived) {
    hands.Lift();
    return;
  }
  hands.Steer(at, towards);
}

void ServeGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  if (_sight.playerInside()) {
    ActInside(hands);
    return;
  }
  // Left set, it would send the player straight out of the next visit with juice still to serve.
  // _stayOutUntil stays in force.
  _leaveNow = false;  // out of the store's control
  const game::JoystickPlayerMovementController* outdoor = view.player();
  if (!outdoor || !outdoor->isActiveAndEnabled()) {  // the camera is still blending out
    _activity = "waiting for the door";
    hands.Lift();
    return;
  }
  const Vector3 at = outdoor->transform().position();
  const bool inLine = std::fabs(at.x) < kDoorHalfWidth;
  if (InsideTheBuilding()) {
    _activity = "walking out of the store";
    // Off to the side, at x 3 say, the walk first goes to the middle of the doorway from within;
    // heading straight out would meet the front wall.
    WalkTo(view, hands, inLine ? kOutsideTheDoor : kInsideTheDoor);
    return;
  }
  _activity = "walking back in";
  const game::EntryZone* entrance = _sight.entrance();
  // The slack of 0.5 has to exceed kArrived. WalkTo stops within 0.35 of the outer point, at about
  // z -7.65; that is already below -7.5, so the target changes to the entrance. Without the slack
  // the player would stand there with the finger up.
  const bool beforeTheDoor = inLine && at.z < kOutsideTheDoor.z + 0.5f;
  WalkTo(view, hands, beforeTheDoor && entrance ? entrance->transform().position() : kOutsideTheDoor);
}

}  // namespace app
