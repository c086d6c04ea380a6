/*
 * Keeps a snapshot of the store's objects and answers the goals' questions from it. Refresh has to
 * run before the getters; it rebuilds the lists for a new session object or once they are a second
 * old. Between rebuilds the lists stay the same while the state of the objects in them is read
 * live. Crates and the exit control are held as ids and looked up at each question.
 */
#include "app/autopilot/StoreSight.h"

#include <algorithm>

#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/entrance/EntryZone.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/session/SessionManager.h"
#include "game/store/BoxTrigger.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerSlot.h"
#include "game/store/IndoorPlayerMovementController.h"
#include "game/store/Order.h"
#include "game/store/OrderManager.h"
#include "game/store/TankManagement.h"

namespace app {

namespace {
constexpr double kRebuildSeconds = 1.0;
}  // namespace

void StoreSight::Refresh() {
  auto* session = _world.FindObjectOfType<game::SessionManager>();
  // No session gives 0, so losing the session is a change of id too and empties out the old
  // level's objects.
  const uint64_t id = session ? session->sceneObject().instanceId() : 0;
  const double now = _world.time().time();
  // _builtAt starts at -1, so the first call rebuilds even at time 0 with no session: 0 - (-1)
  // reaches the one second limit.
  if (id != _sessionId || now - _builtAt >= kRebuildSeconds) {
    // Dropped only for a new session, because Rebuild leaves the old id standing when it does not
    // find the control.
    if (id != _sessionId) _exitControl = 0;
    _sessionId = id;
    _builtAt = now;
    Rebuild();
  }
}

void StoreSight::Rebuild() {
  _player = _world.FindObjectOfType<game::PlayerMovementCoordinator>();
  _characters = _world.FindObjectsOfType<game::IndoorPlayerMovementController>(true);
  _slots = _world.FindObjectsOfType<game::CustomerSlot>();
  _piles.clear();
  for (game::CustomerSlot* slot : _slots)
    if (game::CoinCollection* pile = slot->GetCoinCollection()) _piles.push_back(pile);
  _tanks.clear();
  for (game::TankManagement* tank : _world.FindObjectsOfType<game::TankManagement>())
    if (!tank->isCrated()) _tanks.push_back(tank);
  _crates.clear();
  for (game::BoxTrigger* crate : _world.FindObjectsOfType<game::BoxTrigger>())
    _crates.push_back(crate->sceneObject().instanceId());
  _entrance = _world.FindObjectOfType<game::EntryZone>();
  _orders = _world.FindObjectOfType<game::OrderManager>();
  engine::SceneObject* exit = _world.Find(content::names::kExitStoreButton);
  if (exit) _exitControl = exit->instanceId();  // kept by id: World::Find misses it while it hides outside
}

bool StoreSight::playerInside() const { return _player && _player->PlayerInside(); }

int32_t StoreSight::committedJuice() const {
  int32_t cups = 0;
  // A negative count adds nothing instead of eating into another tank's cups: 3, -2 and 4 give 7,
  // not 5.
  for (const game::TankManagement* tank : _tanks) cups += std::max(tank->effectiveReadyToMakeJuice, 0);
  return cups;
}

bool StoreSight::JuiceNobodyWants() const {
  // With no orders the loop below would find no match and report true, so the empty list is
  // settled first.
  if (!_orders || _orders->orderList.empty()) return false;
  for (const game::CustomerSlot* slot : _slots)
    if (slot->orderNeeded || !slot->GetCurrentCustomer()) return false;
  for (const game::IndoorPlayerMovementController* character : _characters)
    if (character->isActiveAndEnabled() &&
        character->workerState() != game::IndoorPlayerMovementController::WorkerStates::Idle)
      return false;
  // One order that a tank can still fill is enough for false.
  for (const auto& order : _orders->orderList) {
    for (const game::TankManagement* tank : _tanks)
      if (tank->tankType == order->beverage && tank->effectiveReadyToMakeJuice > 0) return false;
  }
  return true;
}

// The ids may be up to a second old, so each is tested again: still in the world, not being
// destroyed, unopened and with its collider on. The first that passes, in list order, is returned.
game::BoxTrigger* StoreSight::Crate() const {
  for (uint64_t id : _crates) {
    engine::SceneObject* o = _world.FindObjectById(id);
    if (!o || o->isDestroying()) continue;
    auto* crate = o->GetComponent<game::BoxTrigger>();
    const auto* box = o->GetComponent<engine::BoxCollider>();
    if (crate && !crate->opened() && box && box->enabled()) return crate;
  }
  return nullptr;
}

engine::SceneObject* StoreSight::ExitControl() const {
  engine::SceneObject* o = _exitControl ? _world.FindObjectById(_exitControl) : nullptr;
  return o && o->activeInHierarchy() && !o->isDestroying() ? o : nullptr;
}

}  // namespace app
