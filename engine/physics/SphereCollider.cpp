/*
 * Gives the sphere in world space as a Round whose two ends coincide.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::worldShape() const {
  const Transform& t = transform();
  const Vector3 s = t.lossyScale();
  // Absolute values keep a mirrored axis from shrinking the sphere: scale (1, -3, 2) gives 3.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  const Vector3 c = t.TransformPoint(center);
  return ColliderShape::Round(c, c, CheckedLength(radius, "radius") * scale);
}

bool SphereCollider::shapeInputs(ShapeInputs& inputs) const {
  inputs.center = center;
  inputs.radius = radius;
  return true;
}

}  // namespace engine
