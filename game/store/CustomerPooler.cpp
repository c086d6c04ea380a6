/*
 * Builds the whole stock of customers in Awake, so that later requests reuse objects. The list is
 * filled and shuffled once and keeps its order; GetObject and ResetCostumer change only a
 * customer's position and active flag. Whoever takes a customer has to activate it.
 */
#include "game/store/CustomerPooler.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "game/core/Pool.h"
#include "game/store/CustomerMovement.h"

namespace game {

engine::Vector3 CustomerPooler::spawnPosition() const {
  return fromWhere ? fromWhere->position() : transform().position();
}

void CustomerPooler::Awake() {
  engine::World& w = world();
  for (const engine::Template* look : objectsToPool) {
    if (!look) continue;
    for (int32_t i = 0; i < amountToPool; ++i) {
      engine::SceneObject& copy = w.Instantiate(*look, spawnPosition(), engine::Quaternion::identity(), parent);
      auto* customer = copy.GetComponent<CustomerMovement>();
      if (!customer) {
        w.log().LogWarning("CustomerPooler " + sceneObject().name + ": template " + look->name() +
                           " carries no CustomerMovement; skipped");
        w.Destroy(copy);
        // Leaves only the inner loop: further copies of this template would lack the component
        // too, while the next look still gets its copies.
        break;
      }
      customer->waypoint = firstWayPoint;
      customer->outWayPoint = outWayPoint;
      copy.SetActive(false);
      _pooled.push_back(customer);
    }
  }
  const int32_t n = static_cast<int32_t>(_pooled.size());
  // Each step swaps entry i with one drawn from i to n - 1, so settled entries stay put. With n =
  // 6 the last draw is at i = 4; with 0 or 1 entries nothing runs.
  for (int32_t i = 0; i + 1 < n; ++i) {
    const int32_t j = w.random().Range(i, n);
    std::swap(_pooled[static_cast<size_t>(i)], _pooled[static_cast<size_t>(j)]);
  }
}

CustomerMovement* CustomerPooler::GetObject() {
  CustomerMovement* customer = FirstFree(_pooled, amountToPool);
  if (customer) customer->transform().SetPosition(spawnPosition());
  return customer;
}

void CustomerPooler::ResetCostumer(CustomerMovement& customer) {
  customer.transform().SetPosition(spawnPosition());
  customer.sceneObject().SetActive(false);
}

}  // namespace game
