/*
 * Caches a collider's world shape and bounds, and answers queries on that one collider from the
 * cache. The cached getters run RefreshShape() first, which keeps the stored shape only if the
 * subclass's inputs and the transform chain are unchanged. Enabling and disabling tie the collider
 * to the physics world, while the length helpers clean up sizes before a subclass builds its shape
 * from them.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* body = sceneObject().GetComponentInParent<Rigidbody>();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

Bounds Collider::bounds() const { return cachedBounds(); }

void Collider::RefreshShape() const {
  ShapeInputs inputs;
  std::memset(&inputs, 0, sizeof inputs);  // compared bytewise, padding included
  const bool cacheable = shapeInputs(inputs);
  if (cacheable && _shapeValid && std::memcmp(&inputs, &_shapeInputs, sizeof inputs) == 0) {
    bool moved = false;
    // A parent's move also shifts this collider, so the walk climbs to the root unless it meets a
    // transform changed after _shapeAt.
    for (const Transform* t = &transform(); t && !moved; t = t->parent()) moved = t->changedAt() > _shapeAt;
    if (!moved) return;
  }
  _shape = worldShape();
  _bounds = _shape.bounds();
  _shapeInputs = inputs;
  _shapeAt = world().poseClock();
  // When shapeInputs() returns false this stays false, so the shape is worked out again on every
  // call.
  _shapeValid = cacheable;
}

// The reference is to a member that a later refresh overwrites; copy it to keep the old shape.
const ColliderShape& Collider::cachedWorldShape() const {
  RefreshShape();
  return _shape;
}

const Bounds& Collider::cachedBounds() const {
  RefreshShape();
  return _bounds;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  const auto hit = ShapeQueries::Raycast(cachedWorldShape(), ray, maxDistance);
  if (!hit) return std::nullopt;
  return RaycastHit{this, hit->point, hit->normal, hit->distance};
}

Vector3 Collider::ClosestPoint(Vector3 p) const { return ShapeQueries::ClosestPoint(cachedWorldShape(), p); }

void Collider::OnEnable() { world().system<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  if (auto* physics = world().findSystem<PhysicsWorld>()) physics->Unregister(*this);
}

void Collider::WarnBadValue(const char* field) const {
  if (_warnedBadValue) return;
  _warnedBadValue = true;
  world().log().LogWarning("Collider on '" + sceneObject().name + "': " + field +
                           " must be a finite value of 0 or more; using its magnitude (0 if not finite)");
}

float Collider::CheckedLength(float value, const char* field) const {
  // Tested before the sign, because NaN fails the comparison with 0 and would otherwise be
  // returned unchanged.
  if (!std::isfinite(value)) {
    WarnBadValue(field);
    return 0.0f;
  }
  if (value < 0.0f) {
    WarnBadValue(field);
    return -value;
  }
  return value;
}

Vector3 Collider::CheckedSize(Vector3 value, const char* field) const {
  return {CheckedLength(value.x, field), CheckedLength(value.y, field), CheckedLength(value.z, field)};
}

}  // namespace engine
