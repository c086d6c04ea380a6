/*
 * Lends out a fixed set of cups by switching them active and inactive, so no cup is made or
 * destroyed after Start.
 */
#include "game/store/BeveragePooler.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/Pool.h"

namespace game {

void BeveragePooler::Start() {
  // A list that already holds cups is kept as it is, and a missing template leaves the pool empty.
  if (!cupPrefab || !pooledObjects.empty()) return;
  for (int32_t i = 0; i < amountToPool; ++i) {
    engine::SceneObject& cup = world().Instantiate(*cupPrefab, &transform());
    cup.transform().SetLocalPosition(engine::Vector3::zero());
    cup.SetActive(false);
    pooledObjects.push_back(&cup);
  }
}

engine::SceneObject* BeveragePooler::GetObject(engine::Transform& carryPoint) {
  engine::SceneObject* cup = FirstFree(pooledObjects, amountToPool);
  if (!cup) return nullptr;
  cup->SetActive(true);
  cup->transform().SetParent(&carryPoint);
  cup->transform().SetPosition(carryPoint.position());
  return cup;
}

void BeveragePooler::ReturnToTank(engine::SceneObject& tankObject, engine::SceneObject* cup) {
  if (!cup) return;
  cup->SetActive(false);
  // From here on the cup hangs under the tank object, no longer under the pooler that made it.
  cup->transform().SetParent(&tankObject.transform());
  cup->transform().SetPosition(tankObject.transform().position());
}

}  // namespace game
