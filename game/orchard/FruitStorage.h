#pragma once
// One basket of the drop zone: it holds the fruit thrown into it, up to its
// capacity, and turns them one at a time, newest first, into juice in the tank of
// its kind whenever that tank has room.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/AvailableBeverages.h"
#include "game/core/GameSettings.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class TankManagement;

class FruitStorage : public engine::Component {
 public:
  AvailableBeverages targetBeverage = AvailableBeverages::Lemonade;
  int32_t fruitIndex = 0;
  std::vector<engine::Transform*> fruitAmountInBasket;  // oldest first
  int32_t maxFruit = 5;
  const GameSettings* gameSettings = nullptr;
  engine::SceneObject* fullIndicator = nullptr;
  engine::Transform* dropPoint = nullptr;

  void Awake() override;
  void Start() override;

  bool HasStorage() const { return static_cast<int32_t>(fruitAmountInBasket.size()) < maxFruit; }
  // Counts a thrown fruit as stored from the moment it leaves the stack.
  void AddFruitsToStorage(engine::Transform& fruit);
  // Takes the newest fruit away (a pooled fruit goes back to its pool).
  void UseFruitToJuice();
  void SetStorage(int32_t storageSize) { maxFruit = storageSize; }
  // (fruit held, capacity)
  std::pair<int32_t, int32_t> GetCurrentStatus() const {
    return {static_cast<int32_t>(fruitAmountInBasket.size()), maxFruit};
  }
  void RefreshFullStatus();

  // Fruit thrown into this basket since the scene started (for reports).
  int64_t fruitReceived() const { return _fruitReceived; }

 private:
  engine::Routine FruitToFruitJuice();
  TankManagement* TankOfMyKind();
  void UpdateStorageUI();

  TankManagement* _tank = nullptr;
  int64_t _fruitReceived = 0;
};

}  // namespace game
