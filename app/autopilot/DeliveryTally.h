#pragma once
// Counts what the harvest turned into, across level scenes: fruit thrown into the
// baskets, fruit sold, cups of juice made, coins earned and coins spent.

#include <cstdint>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {
class World;
}

namespace game {
class FruitStorage;
class SellZone;
class TankManagement;
}  // namespace game

namespace app {

class AutopilotCounters;
class GameView;

class DeliveryTally {
 public:
  // Listens to the coin events of the game, which outlive the scenes, until it goes.
  explicit DeliveryTally(engine::World& world);
  DeliveryTally(const DeliveryTally&) = delete;  // the handlers hold on to this one
  DeliveryTally& operator=(const DeliveryTally&) = delete;

  // Once per frame: brings the counters up to date.
  void Observe(const GameView& view, AutopilotCounters& counters);

 private:
  struct Totals {
    int64_t fruitDropped = 0;
    int64_t fruitSold = 0;
    int64_t juiceMade = 0;
  };
  // The scene's baskets, sell zones and tanks, gathered once: they last as long as the scene.
  void Gather(const engine::World& world);
  Totals Read() const;

  uint64_t _sessionId = 0;
  Totals _banked;  // of the level scenes already left
  Totals _scene;   // of the one being played
  int64_t _coinsEarned = 0;
  engine::ScopedSubscription<int32_t> _coins;
  int64_t _coinsSpent = 0;  // on zones and upgrades
  engine::ScopedSubscription<int32_t> _spent;
  std::vector<const game::FruitStorage*> _baskets;
  std::vector<const game::SellZone*> _sellZones;
  std::vector<const game::TankManagement*> _tanks;
};

}  // namespace app
