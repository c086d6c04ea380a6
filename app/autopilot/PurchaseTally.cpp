/*
 * Turns rises in the level's upgrade figures into purchase counters. Observe compares the figures
 * with those of its last call and adds the differences, while the constructor's subscription
 * counts the purchase events that cost nothing. Name has to run before Observe, as it sets the
 * counters back to zero.
 */
#include "app/autopilot/PurchaseTally.h"

#include <string>

#include "app/autopilot/AutopilotCounters.h"
#include "app/autopilot/GameView.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/session/SessionManager.h"
#include "game/economy/FurnitureManager.h"
#include "game/economy/UpgradeManager.h"

namespace app {

namespace {

std::string Counter(const char* kind) { return std::string("purchases.") + kind; }

}  // namespace

PurchaseTally::PurchaseTally(engine::World& world)
    : _purchases(world.system<game::EventManager>().UpgradePurchased.SubscribeScoped([this](int32_t cost) {
        if (cost == 0) ++_freeSteps;
      })) {}

void PurchaseTally::Name(AutopilotCounters& counters) {
  for (const char* kind : kKinds) counters.Set(Counter(kind), 0);
  counters.Set("adsWatched", 0);
}

void PurchaseTally::Observe(const GameView& view, AutopilotCounters& counters) {
  const game::SessionManager* session = view.session();
  if (!session || !session->isInitialised()) return;
  const auto* upgrades = view.world().FindObjectOfType<game::UpgradeManager>();
  const auto* furniture = view.world().FindObjectOfType<game::FurnitureManager>();
  if (!upgrades) return;
  // Same order as kKinds: the index alone ties a figure to its counter, so a new kind needs the
  // same place in both.
  const std::array<int32_t, kKindCount> now{
      upgrades->GetLemonadeLevel(), upgrades->GetStrawberryLevel(),
      upgrades->GetOrangeLevel(),   upgrades->GetCustomerCount(),
      upgrades->GetWorkerCount(),   upgrades->GetPlayerSpeedLevel(),
      upgrades->GetStackLevel(),    furniture ? static_cast<int32_t>(furniture->activeFurnitureList.size()) : 0};
  // Set, not added: _freeSteps is already a running total and is not reset between sessions.
  counters.Set("adsWatched", static_cast<double>(_freeSteps));
  // A new level scene starts the comparison afresh.
  if (session->sceneObject().instanceId() != _session) {
    _session = session->sceneObject().instanceId();
    // Only recorded on the first look, or what the level starts with would count as bought.
    _seen = now;
    return;
  }
  // Workers going from 1 to 3 add 2. A figure that falls adds nothing but becomes the new base.
  for (size_t i = 0; i < kKindCount; ++i)
    if (now[i] > _seen[i]) counters.Add(Counter(kKinds[i]), now[i] - _seen[i]);
  _seen = now;
}

}  // namespace app
