/*
 * Turns a capsule's local radius, height and axis into a world-space round shape, and hands the
 * fields that shape depends on to the base class for its cache check.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape CapsuleCollider::worldShape() const {
  const Transform& t = transform();
  const Vector3 s = t.lossyScale();
  const Vector3 scale{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  const int axis = direction == CapsuleDirection::X ? 0 : (direction == CapsuleDirection::Y ? 1 : 2);
  // The radius follows the wider of the two cross axes, the length the capsule's own axis.
  const float radiusScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = CheckedLength(radius, "radius") * radiusScale;
  const float h = CheckedLength(height, "height") * scale[axis];
  // With unit scale, height 2 and radius 0.5 give a half core of 0.5; height 0.8 gives -0.1,
  // clamped to 0, so both ends meet in a sphere.
  const float halfCore = std::max(0.0f, h * 0.5f - r);
  Vector3 localAxis;
  localAxis[axis] = 1.0f;
  const Vector3 c = t.TransformPoint(center);
  const Vector3 d = t.rotation() * localAxis * halfCore;
  return ColliderShape::Round(c - d, c + d, r);
}

// A field that worldShape() reads but this leaves out could change without the cached shape being
// rebuilt.
bool CapsuleCollider::shapeInputs(ShapeInputs& inputs) const {
  inputs.center = center;
  inputs.radius = radius;
  inputs.height = height;
  inputs.direction = static_cast<int32_t>(direction);
  return true;
}

}  // namespace engine
