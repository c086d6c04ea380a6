#pragma once
// A sphere collider; its radius grows with the largest axis of the world scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  ColliderShape worldShape() const override;

 protected:
  bool shapeInputs(ShapeInputs& inputs) const override;
};

}  // namespace engine
