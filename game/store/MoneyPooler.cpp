/*
 * Recycles a fixed set of bills for the payment throw. Start creates them inactive under the spawn
 * point; SpawnMoney takes one through GetObject, activates it and starts two tweens plus a routine
 * that parks it after the same duration. When no bill is free, the throw is skipped without an
 * error.
 */
#include "game/store/MoneyPooler.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Camera.h"
#include "game/core/Pool.h"

namespace game {

void MoneyPooler::Start() {
  if (!objectToPool || !playerMoneySpawn) return;
  for (int32_t i = 0; i < amountToPool; ++i) {
    engine::SceneObject& bill = world().Instantiate(*objectToPool, playerMoneySpawn->position(),
                                                    engine::Quaternion::identity(), playerMoneySpawn);
    bill.transform().SetLocalScale(engine::Vector3::one() * firstScale);
    bill.SetActive(false);
    _pooledObjects.push_back(&bill);
  }
}

engine::SceneObject* MoneyPooler::GetObject() {
  engine::SceneObject* bill = FirstFree(_pooledObjects, amountToPool);
  if (!bill) return nullptr;
  // Detached so that the bill flies in world space and does not follow the player during the
  // throw.
  bill->transform().SetParent(nullptr);
  bill->transform().SetPosition(playerMoneySpawn->position());
  // The camera in use outdoors, where bills fly; it shows the live virtual camera.
  if (const engine::Camera* camera = engine::Camera::main(world()))
    bill->transform().LookAt(camera->transform().position());
  return bill;
}

void MoneyPooler::SpawnMoney(engine::Transform& target) {
  engine::SceneObject* bill = GetObject();
  if (!bill) return;
  bill->SetActive(true);
  engine::Tweens::Jump(bill->transform(), target.position() + engine::Vector3{0.0f, 1.0f, 0.0f}, 2.0f, 1, duration)
      .SetTarget(*bill);
  engine::Tweens::Scale(bill->transform(), finalScale, duration).SetTarget(*bill);
  // The routine gets the id rather than the pointer, because the bill may be destroyed during the
  // wait; the lookup then finds nothing and the routine ends.
  StartRoutine(ParkAfterThrow(bill->instanceId(), duration));
}

engine::Routine MoneyPooler::ParkAfterThrow(uint64_t billId, float seconds) {
  co_await engine::Wait(seconds);
  engine::SceneObject* bill = world().FindObjectById(billId);
  if (!bill || !playerMoneySpawn) co_return;
  // The throw's tweens end in this same frame; they must not write over the parked pose.
  world().system<engine::TweenManager>().KillByTarget(*bill, true);
  bill->SetActive(false);
  // The parent is set first, because the local position and scale below are meant relative to the
  // spawn point.
  bill->transform().SetParent(playerMoneySpawn);
  bill->transform().SetLocalPosition(engine::Vector3::zero());
  bill->transform().SetLocalScale(engine::Vector3::one() * firstScale);
}

}  // namespace game
