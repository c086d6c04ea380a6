#pragma once
// The money bills that fly from the player to what the player pays for, made once and
// parked at a point on the player.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace game {

class MoneyPooler : public engine::Component {
 public:
  const engine::Template* objectToPool = nullptr;
  int32_t amountToPool = 10;
  engine::Transform* playerMoneySpawn = nullptr;  // where bills start and rest
  float duration = 0.5f;                          // seconds of one throw
  float finalScale = 0.3f;
  float firstScale = 1.0f;

  void Start() override;

  // A parked bill, detached, at the player and turned to the camera; still inactive.
  engine::SceneObject* GetObject();
  // Throws one bill in an arc to just above the target; it is parked again after the throw.
  void SpawnMoney(engine::Transform& target);

  const std::vector<engine::SceneObject*>& pooledObjects() const { return _pooledObjects; }

 private:
  engine::Routine ParkAfterThrow(uint64_t billId, float seconds);

  std::vector<engine::SceneObject*> _pooledObjects;
};

}  // namespace game
