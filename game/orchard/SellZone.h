#pragma once
// The sell zone outdoors: while the player rests in it, the carried fruit are thrown
// one by one from the top of the stack into a box and each is paid at once with a
// few coins. A "+N" label over the box adds up quick successive sales and fades.

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "game/orchard/Zone.h"

namespace engine {
class SceneObject;
class Shape;
class Transform;
}  // namespace engine

namespace game {

class FruitCollectionController;

class SellZone : public Zone {
 public:
  int32_t sellValue = 1;
  float timeToDropFruit = 0.4f;
  float dropDelay = 0.2f;
  engine::Transform* dropTransform = nullptr;
  engine::SceneObject* sellBox = nullptr;
  float priceAdditionTextDisappearDuration = 1.0f;
  engine::Shape* saleLabel = nullptr;
  // Seconds since the last sale reached the label; nothing shows before the first.
  float textOnScreenTime = std::numeric_limits<float>::max();
  float _addedAmount = 0.0f;
  bool _isInSellZone = false;

  void Awake() override;
  void Update() override;

  void OnZoneTriggered(engine::Collider* player) override;
  void OnZoneExit(engine::Collider* player) override;

  // The player rests here with fruit on the stack.
  bool IsThereFruit() const;
  void AddToText(float newAddedAmount);
  engine::Routine DropFruitsToZone(float delay);

  int64_t fruitSold() const { return _fruitSold; }

 private:
  // One sale: the top fruit of the stack flies into the box (false when nothing is carried).
  bool ThrowLastFruit();
  void PayForThrownFruit();

  FruitCollectionController* _stack = nullptr;
  int64_t _fruitSold = 0;
};

}  // namespace game
