#pragma once
// An unlock point: a locked zone with its price label. While the player rests on it
// coins flow in a few at a time, faster the longer the player stays, and bills fly
// from the player to the spot; once the price is paid in full the zone opens (a
// tree grows out of the ground, a flower patch pays out its chest) and the point
// shrinks away. What was paid is saved as it is paid.

#include <cstdint>

#include "engine/core/Color.h"
#include "game/orchard/Zone.h"

namespace engine {
class SceneObject;
class Shape;
}  // namespace engine

namespace game {

class ExplorationManager;
class MoneyPooler;
struct GameSettings;

class NewTree : public Zone {
 public:
  // What opening the zone shows: tagged "Tree" (a TreeZone), "Flowers" (Flowers) or anything else.
  engine::SceneObject* treeToSpawn = nullptr;
  int32_t cost = 0;
  int32_t paidMoney = 0;
  float timeBetweenMoney = 0.5f;
  int32_t coinPerFrame = 1;
  int32_t boostedCoinPerFrame = 2;
  int32_t bigBoostedCoinPerFrame = 4;
  int32_t veryBigBoostedCoinPerFrame = 8;
  bool stillPaying = false;
  bool activelyPaying = false;
  bool routineHasCompleted = true;
  float growToPointTwoDuration = 0.4f;
  float growToOriginalDuration = 0.2f;
  float disappearDuration = 0.5f;
  engine::Shape* priceLabel = nullptr;
  engine::Color invalidColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color validColor{1.0f, 1.0f, 1.0f, 1.0f};
  MoneyPooler* money = nullptr;
  const GameSettings* gameSettings = nullptr;

  void Awake() override;
  void Start() override;

  void OnZoneTriggered(engine::Collider* player) override;
  void OnZoneExit(engine::Collider* player) override;

  engine::Routine PayMoney();
  engine::Routine ThrowMoney();
  // Opens the zone at once, as found open in the save: no growing, no bonus.
  void OpenZone();
  void AdjustTreeCost(int32_t openZoneCount, int32_t levelNumber = 1);
  void SetCost(int32_t newCost);
  void CheckMoneyEnough();

  // The coins paid in one frame after resting `seconds` on the zone, with `rest` still
  // to pay and `balance` in hand (0: nothing this frame).
  int32_t PaymentStep(float seconds, int32_t rest, int32_t balance, bool tutorialPrice) const;
  bool isUnlocked() const { return _unlocked; }

 private:
  int32_t Balance() const;
  // The price less what was paid, whatever either holds.
  int32_t Rest() const;
  void WriteLabel();
  void Unlock();
  engine::Routine DisappearAfter(float seconds);

  ExplorationManager* _explorationManager = nullptr;
  bool _unlocked = false;
  bool _startedUp = false;
};

}  // namespace game
