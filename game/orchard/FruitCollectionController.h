#pragma once
// The fruit stack on the outdoor player's back: picks up every collectible fruit
// that comes within the player's trigger, up to a capacity, and moves the carried
// fruit each physics step so each trails the one below it. A sign shows when the
// column is full.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/core/GameEvent.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Fruit;

class FruitCollectionController : public engine::Component {
 public:
  // The base of the column, and each fruit's offset from the one below it.
  engine::Transform* stackLocation = nullptr;
  engine::Vector3 differenceBetweenFruits{0.0f, 0.6f, 0.0f};
  float maxStepSize = 0.8f;
  float minStepSize = 0.6f;
  float steepness = 50.0f;
  float maxPieceSpeed = 50.0f;
  float piecePlacementDuration = 0.5f;
  engine::SceneObject* maxIndicator = nullptr;
  int32_t maxCollectableFruits = 10;

  // Follows the bought stack size for its whole life.
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerStay(engine::Collider& other) override;
  void FixedUpdate() override;

  int32_t GetCollectedFruitsAmount() const { return static_cast<int32_t>(_collectedFruits.size()); }
  // Null when the column is empty or the index is outside it.
  Fruit* GetLastFruit() const;
  Fruit* GetFruit(int32_t fruitIndex) const;
  // Takes the fruit out of the column; the one above it closes the gap.
  void RemoveFruitFromList(Fruit* fruit);
  // Lets every carried fruit fall where it is; they stay listed until
  // MakeFruitsCollectibleAgain. The argument has no effect.
  void DropFruits(bool isEntry);
  void MakeFruitsCollectibleAgain();
  void SetStackLimit(int32_t stackNumber);

  const std::vector<Fruit*>& collectedFruits() const { return _collectedFruits; }

 private:
  void HideMaxIndicator();
  std::vector<Fruit*> _collectedFruits;
  EventSubscriptions _events;
};

}  // namespace game
