#pragma once
// The drop zone beside the store: while the player rests in it, the carried fruit fly
// one by one from the stack into the basket of their kind, as long as that basket
// has room. Touching the screen pauses the throwing; resting again resumes it.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/AvailableBeverages.h"
#include "game/core/GameEvent.h"
#include "game/core/GameSettings.h"
#include "game/orchard/Zone.h"

namespace game {

class Fruit;
class FruitCollectionController;
class FruitStorage;
struct UpgradeLevels;

class DropZone : public Zone {
 public:
  const GameSettings* gameSettings = nullptr;
  float dropDelay = 0.1f;                // seconds between two throws
  std::vector<FruitStorage*> baskets;    // by AvailableBeverages
  FruitStorage* fruitStorage = nullptr;  // the basket of the current throw
  bool _isInDropZone = false;
  // No throwing routine is waiting between two throws.
  bool routineHasCompleted = true;
  float dropTime = 0.0f;  // flight time of one fruit, fixed for a visit

  // Also follows the tank levels, which size the baskets, for its whole life.
  void Awake() override;
  void OnDestroy() override;

  void OnZoneTriggered(engine::Collider* player) override;
  void OnZoneExit(engine::Collider* player) override;

  engine::Routine DropFruitsToZone(float delay);
  void OpenBasket(int32_t basketIndex);
  void SetBasketStorage(AvailableBeverages lemonadeType, int32_t storageSize);

  // The flight time when `carried` fruit are on the stack: the more, the quicker.
  static float FlightTime(const GameSettings& settings, int32_t carried);

 private:
  FruitStorage* BasketOf(AvailableBeverages kind) const;
  void FollowUpgradeLevels(const UpgradeLevels& levels);
  // The fruit to throw: from the top down, the first whose basket has room.
  Fruit* ChooseFruit(int32_t carried, FruitStorage*& basket) const;
  void Throw(Fruit& fruit, FruitStorage& basket);

  FruitCollectionController* _stack = nullptr;
  EventSubscriptions _events;
};

}  // namespace game
