#pragma once
// A box collider: size along the object's local axes, scaled by its world scale and
// turned by its world rotation (overlaps and raycasts both use the oriented box).

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one();

  ColliderShape worldShape() const override;

 protected:
  bool shapeInputs(ShapeInputs& inputs) const override;
};

}  // namespace engine
