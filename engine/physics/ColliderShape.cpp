/*
 * Works out the world axis-aligned bounds of either kind of shape: a box from its rotated axes, a
 * round shape from its segment ends grown by the radius.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bounds ColliderShape::bounds() const {
  if (kind == ColliderShapeKind::Box) {
    // The box's axes, each stretched by its half extent, summed in absolute value.
    const Vector3 ax = rotation * Vector3(halfExtents.x, 0.0f, 0.0f);
    const Vector3 ay = rotation * Vector3(0.0f, halfExtents.y, 0.0f);
    const Vector3 az = rotation * Vector3(0.0f, 0.0f, halfExtents.z);
    // A cube of half extents 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x and
    // y, and still 1 along z.
    const Vector3 ext{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                      std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                      std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return {center, ext};
  }
  const Vector3 r{radius, radius, radius};
  const Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  const Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  return Bounds::FromMinMax(lo - r, hi + r);
}

}  // namespace engine
