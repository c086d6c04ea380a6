#pragma once
// What the autopilot sees of the store: the player's switch between inside and
// outside, the characters working there, the slots with their tip piles, the open
// tanks, the worker crates, the door and the exit control. Reading only. Looked up
// again for each level scene and every second (crates come and go during play).
#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {
class BoxTrigger;
class CoinCollection;
class CustomerSlot;
class EntryZone;
class IndoorPlayerMovementController;
class OrderManager;
class PlayerMovementCoordinator;
class TankManagement;
}  // namespace game

namespace app {

class StoreSight {
 public:
  explicit StoreSight(engine::World& world) : _world(world) {}

  void Refresh();

  // The level scene seen (its session's object), 0 for none.
  uint64_t sessionId() const { return _sessionId; }
  game::PlayerMovementCoordinator* player() const { return _player; }
  bool playerInside() const;
  const std::vector<game::IndoorPlayerMovementController*>& characters() const { return _characters; }
  const std::vector<game::CustomerSlot*>& slots() const { return _slots; }
  const std::vector<game::CoinCollection*>& piles() const { return _piles; }
  // Tanks open for serving (not crated).
  const std::vector<game::TankManagement*>& tanks() const { return _tanks; }
  // Cups the open tanks can still promise.
  int32_t committedJuice() const;
  // Juice is there, but nobody can use it: every seat is taken, every seated customer
  // has ordered, nobody is taking an order, and each waiting order is of a dry beverage.
  bool JuiceNobodyWants() const;
  // A crate still waiting for its tap, or none.
  game::BoxTrigger* Crate() const;
  const game::EntryZone* entrance() const { return _entrance; }
  // The exit control while it shows, or none.
  engine::SceneObject* ExitControl() const;

 private:
  void Rebuild();

  engine::World& _world;
  uint64_t _sessionId = 0;
  double _builtAt = -1.0;
  game::PlayerMovementCoordinator* _player = nullptr;
  std::vector<game::IndoorPlayerMovementController*> _characters;
  std::vector<game::CustomerSlot*> _slots;
  std::vector<game::CoinCollection*> _piles;
  std::vector<game::TankManagement*> _tanks;
  game::OrderManager* _orders = nullptr;
  std::vector<uint64_t> _crates;  // instance ids: a tapped crate goes away
  const game::EntryZone* _entrance = nullptr;
  uint64_t _exitControl = 0;
};

}  // namespace app
