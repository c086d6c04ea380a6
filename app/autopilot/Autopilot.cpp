#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <optional>

#include "app/autopilot/DeliverGoal.h"
#include "app/autopilot/HarvestGoal.h"
#include "app/autopilot/InvestorGoal.h"
#include "app/autopilot/LeaveGoal.h"
#include "app/autopilot/MeetInvestorGoal.h"
#include "app/autopilot/UnlockGoal.h"
#include "app/autopilot/ServeGoal.h"
#include "app/autopilot/TutorialGoal.h"
#include "app/autopilot/SpendGoal.h"
#include "app/autopilot/WaitGoal.h"
#include "engine/core/World.h"
#include "game/session/SessionManager.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitCollectionController.h"

namespace app {

namespace {
std::vector<std::unique_ptr<AutopilotGoal>> GameGoals(engine::World& world) {
  std::vector<std::unique_ptr<AutopilotGoal>> goals;
  // An open offer holds the player until it is answered.
  goals.push_back(std::make_unique<InvestorGoal>());
  // An open dock ends the level: nothing else is left to buy or open.
  goals.push_back(std::make_unique<LeaveGoal>(world));
  // The first level's guide asks for a few things the other goals would not do then.
  goals.push_back(std::make_unique<TutorialGoal>(world));
  // Each level starts in the store; serving also takes the player out and back in.
  goals.push_back(std::make_unique<SpendGoal>(world));  // before serving, which always wants the store
  goals.push_back(std::make_unique<ServeGoal>(world));
  // A zone the coins cover comes before more harvest.
  goals.push_back(std::make_unique<UnlockGoal>());
  // Delivering comes first: it only wants to act once the stack is full or the harvest is done.
  goals.push_back(std::make_unique<DeliverGoal>());
  // The investor is met in a pause of the harvest, never with the stack on its way in.
  goals.push_back(std::make_unique<MeetInvestorGoal>());
  goals.push_back(std::make_unique<HarvestGoal>());
  goals.push_back(std::make_unique<WaitGoal>());  // last: it always has something to do
  return goals;
}
}  // namespace

Autopilot::Autopilot(engine::World& world) : Autopilot(world, GameGoals(world)) {}

Autopilot::Autopilot(engine::World& world, std::vector<std::unique_ptr<AutopilotGoal>> goals)
    : _world(world),
      _view(world),
      _hands(world),
      _goals(std::move(goals)),
      _tally(world),
      _purchases(world),
      _store(world),
      _watch(_goals.size()) {
  // Every report names the counters of this goals, even at zero.
  _counters.Set("fruitHarvested", 0);
  _counters.Set("fruitCarriedMax", 0);
  for (const char* name : {"fruitDropped", "fruitSold", "juiceMade", "coinsEarned"}) _counters.Set(name, 0);
  for (const char* name : {"zonesOpened", "investorVisits"}) _counters.Set(name, 0);
  for (const char* name : {"cupsServed", "customersServed", "tipsCollected"}) _counters.Set(name, 0);
  PurchaseTally::Name(_counters);
  _counters.Set("goalsGivenUp", 0);
}

void Autopilot::BeforeFrame() {
  _view.Refresh();
  Observe();
  const double now = _view.now();
  _acting = nullptr;
  std::optional<size_t> acting;
  for (size_t i = 0; i < _goals.size() && !acting; ++i)
    if (_watch.Allowed(i, now) && _goals[i]->InTheMiddle()) acting = i;
  for (size_t i = 0; i < _goals.size() && !acting; ++i)
    if (_watch.Allowed(i, now) && _goals[i]->IsWanted(_view)) acting = i;
  if (acting) _acting = _goals[*acting].get();
  if (const std::optional<size_t> stalled = _watch.Watch(acting, Progress(), now)) {
    _counters.Add("goalsGivenUp");
    if (!_goals[*stalled]->GiveUp(_view)) _watch.Bench(*stalled, now);
  }
  if (_acting)
    _acting->Act(_view, _hands, _counters);
  else
    _hands.Lift();
}

void Autopilot::AfterLastFrame() {
  _view.Refresh();
  Observe();
}

void Autopilot::Observe() {
  _tally.Observe(_view, _counters);
  _exploration.Observe(_view, _counters);
  _purchases.Observe(_view, _counters);
  _store.Refresh();
  _storeTally.Observe(_store, _counters);
  const game::FruitCollectionController* stack = _view.stack();
  if (!stack) return;
  std::vector<uint64_t> now;
  for (const game::Fruit* fruit : stack->collectedFruits()) {
    if (!fruit->isCollected) continue;
    now.push_back(fruit->instanceId());
    if (std::find(_carried.begin(), _carried.end(), fruit->instanceId()) == _carried.end())
      _counters.Add("fruitHarvested");
  }
  _carried = std::move(now);
  _counters.Max("fruitCarriedMax", static_cast<double>(_carried.size()));
}

double Autopilot::Progress() const {
  double sum = 0.0;
  for (size_t i = 0; i < kProgressCounters.size(); ++i) {
    std::optional<size_t>& place = _progressPlaces[i];
    if (!place) place = _counters.Find(kProgressCounters[i]);  // until a tally first names it
    if (place) sum += _counters.At(*place);
  }
  return sum + static_cast<double>(level());
}

std::string Autopilot::activity() const { return _acting ? _acting->activity() : "idle"; }

int32_t Autopilot::level() const {
  const game::SessionManager* session = _view.session();
  return session && session->isInitialised() ? session->heldRecord().levelNumber : 0;
}

int32_t Autopilot::coins() const {
  const game::SessionManager* session = _view.session();
  return session && session->isInitialised() ? session->heldRecord().coin : 0;
}

}  // namespace app
