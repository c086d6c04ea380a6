#pragma once
// The customers of the store, made once when the pool is created: a number of copies
// of every look, shuffled, parked inactive at the spawn point.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace game {

class CustomerMovement;

class CustomerPooler : public engine::Component {
 public:
  std::vector<const engine::Template*> objectsToPool;  // one per look, each carrying a CustomerMovement
  int32_t amountToPool = 3;                            // copies per look
  engine::Transform* parent = nullptr;
  engine::Transform* fromWhere = nullptr;  // the spawn point; customers start and are parked there
  engine::Transform* firstWayPoint = nullptr;
  engine::Transform* outWayPoint = nullptr;

  void Awake() override;

  // A parked customer moved to the spawn point, still inactive; none when the searched
  // entries (the first amountToPool of the shuffled list) are all out.
  CustomerMovement* GetObject();
  void ResetCostumer(CustomerMovement& customer);

  const std::vector<CustomerMovement*>& pooled() const { return _pooled; }

 private:
  engine::Vector3 spawnPosition() const;

  std::vector<CustomerMovement*> _pooled;
};

}  // namespace game
