#pragma once
// The game-wide events. They exist once per running game (one per World) and
// outlive scenes; the session is the one handler of the money events.

#include <cstdint>

#include "engine/core/WorldSystem.h"
#include "game/core/GameEvent.h"

namespace game {

class EventManager : public engine::WorldSystem {
 public:
  using IntEvent = GameEvent<int32_t>;
  using Event = GameEvent<>;

  explicit EventManager(engine::World& world) : WorldSystem(world) {}

  IntEvent CoinCollected;     // coins gained
  IntEvent UpgradePurchased;  // coins spent
  Event FurnitureActivated;
  Event LevelCompleted;
  Event NextClicked;
  Event RetryClicked;

  void OnCoinCollected(int32_t coinAmount) { CoinCollected.Raise(coinAmount); }
  void OnUpgradePurchased(int32_t cost) { UpgradePurchased.Raise(cost); }
  void OnFurnitureActivated() { FurnitureActivated.Raise(); }
  void OnLevelCompleted() { LevelCompleted.Raise(); }
  void OnNextClicked() { NextClicked.Raise(); }
  void OnRetryClicked() { RetryClicked.Raise(); }
};

}  // namespace game
