#pragma once
// The geometry under the physics world: overlap and push-out between two collider
// shapes, rays against a shape, and the closest point of a shape.

#include <optional>

#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine::ShapeQueries {

struct RayHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
};

// The shortest move of `a` that separates it from `b`, when they overlap or touch
// (a touch gives a zero vector); nothing when they are apart. Boxes are oriented.
std::optional<Vector3> Penetration(const ColliderShape& a, const ColliderShape& b);
inline bool Overlaps(const ColliderShape& a, const ColliderShape& b) { return Penetration(a, b).has_value(); }

// Where the ray enters the shape within maxDistance. A ray that starts inside the
// shape does not hit it, so a pick from inside a zone reaches what lies beyond.
std::optional<RayHit> Raycast(const ColliderShape& s, const Ray& ray, float maxDistance);

// The point of the shape nearest p (p itself when inside).
Vector3 ClosestPoint(const ColliderShape& s, Vector3 p);

}  // namespace engine::ShapeQueries
