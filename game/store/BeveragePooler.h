#pragma once
// The cups of one tank: made once, inactive, when the pooler starts; a worker takes
// one onto its carry point and gives it back to the tank after delivery.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class BeveragePooler : public engine::Component {
 public:
  const engine::Template* cupPrefab = nullptr;  // set in the scene
  int32_t amountToPool = 0;
  std::vector<engine::SceneObject*> pooledObjects;

  void Start() override;

  // The first free cup, activated on the carry point; nullptr when every cup is out.
  engine::SceneObject* GetObject(engine::Transform& carryPoint);
  // Puts a cup back, inactive, at the tank object; an absent cup does nothing.
  void ReturnToTank(engine::SceneObject& tankObject, engine::SceneObject* cup);
};

}  // namespace game
