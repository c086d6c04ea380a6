#pragma once
// A capsule collider: a cylinder with round ends along one local axis. height is the
// whole length, ends included; a height below twice the radius makes a sphere.

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X, Y, Z };

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  CapsuleDirection direction = CapsuleDirection::Y;

  ColliderShape worldShape() const override;

 protected:
  bool shapeInputs(ShapeInputs& inputs) const override;
};

}  // namespace engine
