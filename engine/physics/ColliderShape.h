#pragma once
// A collider reduced to world space for the physics queries: an oriented box, or a
// "round" shape (every point within radius of the segment a-b; a sphere has a == b).

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

enum class ColliderShapeKind { Box, Round };

struct ColliderShape {
  ColliderShapeKind kind = ColliderShapeKind::Round;
  // Box: centre, orientation and half extents.
  Vector3 center;
  Quaternion rotation;
  Vector3 halfExtents;
  // Round: the core segment and the radius around it.
  Vector3 a;
  Vector3 b;
  float radius = 0.0f;

  static ColliderShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    ColliderShape s;
    s.kind = ColliderShapeKind::Box;
    s.center = center;
    s.rotation = rotation;
    s.halfExtents = halfExtents;
    return s;
  }
  static ColliderShape Round(Vector3 a, Vector3 b, float radius) {
    ColliderShape s;
    s.kind = ColliderShapeKind::Round;
    s.center = (a + b) * 0.5f;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
  }

  Bounds bounds() const;
};

}  // namespace engine
