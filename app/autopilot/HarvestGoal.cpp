#include "app/autopilot/HarvestGoal.h"

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "engine/core/World.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/TreeZone.h"
#include "game/player/JoystickPlayerMovementController.h"

namespace app {

namespace {
// A chase that takes longer than this gives the fruit up.
constexpr double kGiveUpSeconds = 8.0;
// A rest in a zone that has not fired by then needs a touch to re-arm it.
constexpr double kRearmSeconds = 0.5;
// A fruit given up on that lies this far from where it was is another matter.
constexpr float kMovedAway = 0.5f;
}  // namespace

bool HarvestGoal::IsWanted(const GameView& view) const {
  ForgetMoved(view);  // asked every frame before acting
  if (view.ShakingTree()) return true;
  const game::JoystickPlayerMovementController* player = view.player();
  if (!player || !player->isActiveAndEnabled() || view.StackIsFull()) return false;
  const engine::Vector3 at = player->transform().position();
  return view.NearestLooseFruit(at, _skipped) || view.NearestRipeTree(at);
}

void HarvestGoal::ForgetMoved(const GameView& view) const {
  std::erase_if(_unreachable, [&](const GivenUp& g) {
    const auto* fruit = dynamic_cast<const game::Fruit*>(view.world().FindComponentById(g.id));
    return !fruit || fruit->isCollected || !fruit->sceneObject().activeInHierarchy() ||
           GameView::FlatDistance(fruit->transform().position(), g.at) > kMovedAway;
  });
  _skipped.clear();
  for (const GivenUp& g : _unreachable) _skipped.push_back(g.id);
}

void HarvestGoal::GoFor(const GameView& view, Hands& hands, game::Fruit& fruit) {
  const double now = view.now();
  if (fruit.instanceId() != _chased) {
    _chased = fruit.instanceId();
    _chasedSince = now;
  } else if (now - _chasedSince > kGiveUpSeconds) {
    _unreachable.push_back({fruit.instanceId(), fruit.transform().position()});
    _skipped.push_back(fruit.instanceId());
    _chased = 0;
    return;
  }
  const engine::Vector3 from = view.player()->transform().position();
  engine::Vector3 towards = view.WayTowards(from, fruit.transform().position()).value_or(from) - from;
  towards.y = 0.0f;
  hands.Steer(from, towards);
  _activity = "gathering fruit";
}

void HarvestGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  if (view.ShakingTree()) {
    hands.Swipe();
    _activity = "shaking a tree";
    _restingSince = -1.0;
    return;
  }
  game::JoystickPlayerMovementController* player = view.player();
  if (!player) return;
  const engine::Vector3 at = player->transform().position();
  if (game::Fruit* fruit = view.NearestLooseFruit(at, _skipped)) {
    _restingSince = -1.0;
    GoFor(view, hands, *fruit);
    return;
  }
  game::TreeZone* tree = view.NearestRipeTree(at);
  if (!tree) return;
  if (!GameView::IsInZone(*tree, at)) {
    _restingSince = -1.0;
    engine::Vector3 towards = view.WayTowards(at, GameView::ZoneSpot(*tree)).value_or(at) - at;
    towards.y = 0.0f;
    hands.Steer(at, towards);
    _activity = "walking to a tree";
    return;
  }
  // At rest in the zone with the screen untouched, the tree starts shaking.
  const double now = view.now();
  if (_restingSince < 0.0) _restingSince = now;
  if (now - _restingSince > kRearmSeconds && !hands.isDown()) {
    hands.Swipe();  // a touch re-arms a zone that fired before; the lift next frame fires it
    _restingSince = now;
  } else {
    hands.Lift();
  }
  _activity = "resting under a tree";
}

}  // namespace app
