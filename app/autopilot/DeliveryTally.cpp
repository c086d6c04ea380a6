/*
 * Adds up fruit and juice counts read from the scene's baskets, sell zones and tanks, and coin
 * amounts that arrive through events. Each frame the counts are read afresh; when the session
 * object changes, the previous frame's reading is banked and the objects are gathered anew. Coins
 * need no banking, since their sums are never reset.
 */
#include "app/autopilot/DeliveryTally.h"

#include "app/autopilot/AutopilotCounters.h"
#include "app/autopilot/GameView.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/session/SessionManager.h"
#include "game/orchard/FruitStorage.h"
#include "game/orchard/SellZone.h"
#include "game/store/TankManagement.h"

namespace app {

// Both handlers add to sums as the events arrive; Observe only publishes them.
DeliveryTally::DeliveryTally(engine::World& world)
    : _coins(world.system<game::EventManager>().CoinCollected.SubscribeScoped(
          [this](int32_t amount) { _coinsEarned += amount; })),
      _spent(world.system<game::EventManager>().UpgradePurchased.SubscribeScoped(
          [this](int32_t cost) { _coinsSpent += cost; })) {}

// Empties the lists first, as their pointers belong to the scene just left.
void DeliveryTally::Gather(const engine::World& world) {
  _baskets.clear();
  _sellZones.clear();
  _tanks.clear();
  for (const game::FruitStorage* basket : world.FindObjectsOfType<game::FruitStorage>(true)) _baskets.push_back(basket);
  for (const game::SellZone* zone : world.FindObjectsOfType<game::SellZone>(true)) _sellZones.push_back(zone);
  for (const game::TankManagement* tank : world.FindObjectsOfType<game::TankManagement>(true)) _tanks.push_back(tank);
}

// Sums the objects' own running counts from zero, so reading again counts nothing twice.
DeliveryTally::Totals DeliveryTally::Read() const {
  Totals t;
  for (const game::FruitStorage* basket : _baskets) t.fruitDropped += basket->fruitReceived();
  for (const game::SellZone* zone : _sellZones) t.fruitSold += zone->fruitSold();
  for (const game::TankManagement* tank : _tanks) t.juiceMade += tank->juiceMade();
  return t;
}

void DeliveryTally::Observe(const GameView& view, AutopilotCounters& counters) {
  const game::SessionManager* session = view.session();
  const uint64_t id = session ? session->sceneObject().instanceId() : 0;
  // No session reads as id 0, so losing the session also banks the scene.
  if (id != _sessionId) {
    // A new level scene starts from zero: keep what the last one made.
    _banked.fruitDropped += _scene.fruitDropped;
    _banked.fruitSold += _scene.fruitSold;
    _banked.juiceMade += _scene.juiceMade;
    _scene = {};
    _sessionId = id;
    Gather(view.world());
  }
  // With 30 banked and 12 read here, the counter shows 42.
  _scene = Read();
  counters.Set("fruitDropped", static_cast<double>(_banked.fruitDropped + _scene.fruitDropped));
  counters.Set("fruitSold", static_cast<double>(_banked.fruitSold + _scene.fruitSold));
  counters.Set("juiceMade", static_cast<double>(_banked.juiceMade + _scene.juiceMade));
  counters.Set("coinsEarned", static_cast<double>(_coinsEarned));
  counters.Set("coinsSpent", static_cast<double>(_coinsSpent));
}

}  // namespace app
