#pragma once
// The fruit pool, one per scene: a fixed number of copies of each fruit kind made
// when the scene is built, handed out in turn, the one given back longest ago
// first. It never grows: with every copy of a kind in play it hands out the one
// lying longest on the ground, and never a fruit on a tree, carried, in a basket
// or in the air. poolSize should cover every fruit of a kind in play at once.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class FruitDrops;

class FruitPooler : public engine::Component {
 public:
  // Where a pooled fruit waits, out of sight.
  static constexpr engine::Vector3 kParkingPosition{100.0f, 100.0f, 100.0f};

  // One template per fruit kind, by the kind's index.
  std::vector<const engine::Template*> fruitsList;
  int32_t poolSize = 0;
  // Per template, its world scale along x.
  std::vector<float> startScales;

  void Awake() override;
  void Start() override;

  // The next free object of that kind (else the one lying longest on the ground),
  // activated; null for an unknown kind or when none is free or lying.
  engine::SceneObject* GetPoolObject(int32_t fruitNumber);
  // Grows a new crop at the local positions under parent: each fruit swells to a
  // little over its size over `cooldown` seconds, then settles.
  void SpawnFruitOntoTree(const std::vector<engine::Vector3>& lemonPositions, engine::Transform* parent,
                          std::vector<FruitDrops*>& fruitList, int32_t fruitNumber, float cooldown);

  size_t queueLength(int32_t fruitNumber) const;

 private:
  std::vector<std::deque<engine::SceneObject*>> _pooledObjectsQueuesList;
  std::vector<float> _templateScales;
};

}  // namespace game
