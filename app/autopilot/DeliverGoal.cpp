/*
 * Takes the carried fruit to the baskets, or to the selling zone when no basket has room for any
 * of it. IsWanted decides when a trip is due, Act picks the zone each frame, and RestIn walks
 * there and then stands still while the stack empties. The resting clock and the last carried
 * count persist between frames, which is how a stalled unloading is noticed.
 */
#include "app/autopilot/DeliverGoal.h"

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/FruitStorage.h"
#include "game/orchard/SellZone.h"
#include "game/player/JoystickPlayerMovementController.h"

namespace app {

namespace {
// A rest in which no fruit has left the stack for this long needs a touch to re-arm the zone.
constexpr double kRearmSeconds = 1.0;

// Some carried fruit has an open basket of its kind with room.
bool BasketsTakeSome(const GameView& view) {
  const game::FruitCollectionController* stack = view.stack();
  const game::DropZone* dropZone = view.dropZone();
  if (!stack || !dropZone) return false;
  for (const game::Fruit* fruit : stack->collectedFruits()) {
    // The fruit's beverage doubles as the index into the baskets, so a value past the end is
    // skipped.
    const auto kind = static_cast<size_t>(fruit->targetBeverage);
    if (kind >= dropZone->baskets.size()) continue;
    const game::FruitStorage* basket = dropZone->baskets[kind];
    if (basket && basket->sceneObject().activeInHierarchy() && basket->HasStorage()) return true;
  }
  return false;
}
}  // namespace

bool DeliverGoal::IsWanted(const GameView& view) const {
  const game::FruitCollectionController* stack = view.stack();
  const game::JoystickPlayerMovementController* player = view.player();
  if (!stack || stack->GetCollectedFruitsAmount() == 0 || !player || !player->isActiveAndEnabled()) return false;
  if (view.ShakingTree()) return false;
  // A trip under way stays wanted below a full stack; otherwise the goal would drop out once the
  // first fruit had left.
  if (_delivering || view.StackIsFull()) return true;
  // Nothing left to gather for now: bring in what is carried.
  const engine::Vector3 at = player->transform().position();
  return !view.NearestLooseFruit(at, {}) && !view.NearestRipeTree(at);
}

void DeliverGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  const game::FruitCollectionController* stack = view.stack();
  if (!stack || stack->GetCollectedFruitsAmount() == 0) {
    _delivering = false;
    return;
  }
  _delivering = true;
  // Chosen anew each frame, so when the baskets fill up midway the rest of the stack goes to the
  // selling zone.
  if (BasketsTakeSome(view)) {
    if (const game::DropZone* dropZone = view.dropZone()) RestIn(view, hands, *dropZone, "filling baskets");
  } else if (const game::SellZone* sellZone = view.sellZone()) {
    RestIn(view, hands, *sellZone, "selling fruit");
  }
}

void DeliverGoal::RestIn(const GameView& view, Hands& hands, const game::Zone& zone, const char* resting) {
  const engine::Vector3 at = view.player()->transform().position();
  if (!GameView::IsInZone(zone, at)) {
    // A negative time means not resting, so the clock starts afresh on the next arrival.
    _restingSince = -1.0;
    // Without a known way the direction comes out as zero.
    engine::Vector3 towards = view.WayTowards(at, GameView::ZoneSpot(zone)).value_or(at) - at;
    towards.y = 0.0f;
    hands.Steer(at, towards);
    _activity = "walking";
    return;
  }
  const double now = view.now();
  const int32_t carried = view.stack()->GetCollectedFruitsAmount();
  // Each change in the carried count restarts the clock, so it measures the time since the stack
  // last changed.
  if (_restingSince < 0.0 || carried != _carriedAtRest) _restingSince = now;
  _carriedAtRest = carried;
  // Resting since 10.0 with an unchanged stack, a look at 11.1 swipes and sets the clock to 11.1.
  // The next frame is then well within the limit and takes the branch that lifts.
  if (now - _restingSince > kRearmSeconds && !hands.isDown()) {
    hands.Swipe();  // re-arms the zone; the lift next frame fires it
    _restingSince = now;
  } else {
    hands.Lift();
  }
  _activity = resting;
}

}  // namespace app
