/*
 * Builds the oriented world-space box from the local center and size.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::worldShape() const {
  const Transform& t = transform();
  const Vector3 s = t.lossyScale();
  // Mirrored axes have negative scale: without fabs, size 2 at scale -3 would give half -3 instead
  // of 3.
  const Vector3 scale{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  const Vector3 half = Vector3::Scale(CheckedSize(size, "size"), scale) * 0.5f;
  return ColliderShape::Box(t.TransformPoint(center), t.rotation(), half);
}

bool BoxCollider::shapeInputs(ShapeInputs& inputs) const {
  inputs.center = center;
  inputs.size = size;
  return true;
}

}  // namespace engine
