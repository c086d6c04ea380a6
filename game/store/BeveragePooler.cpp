#include "game/store/BeveragePooler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace game {

void BeveragePooler::Start() {
  if (!cupPrefab || !pooledObjects.empty()) return;
  for (int32_t i = 0; i < amountToPool; ++i) {
    engine::SceneObject& cup = world().Instantiate(*cupPrefab, &transform());
    cup.transform().SetLocalPosition(engine::Vector3::zero());
    cup.SetActive(false);
    pooledObjects.push_back(&cup);
  }
}

engine::SceneObject* BeveragePooler::GetObject(engine::Transform& carryPoint) {
  const size_t searched = std::min(pooledObjects.size(), static_cast<size_t>(std::max(amountToPool, 0)));
  for (size_t i = 0; i < searched; ++i) {
    engine::SceneObject* cup = pooledObjects[i];
    if (!cup || cup->activeSelf()) continue;
    cup->SetActive(true);
    cup->transform().SetParent(&carryPoint);
    cup->transform().SetPosition(carryPoint.position());
    return cup;
  }
  return nullptr;
}

void BeveragePooler::ReturnToTank(engine::SceneObject& tankObject, engine::SceneObject* cup) {
  if (!cup) return;
  cup->SetActive(false);
  cup->transform().SetParent(&tankObject.transform());
  cup->transform().SetPosition(tankObject.transform().position());
}

}  // namespace game
