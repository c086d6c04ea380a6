#pragma once
// The base of every collider: solid or trigger, registered with the world's physics
// while it is enabled on an active object, and positioned, turned and scaled by its
// object's world transform.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never blocks a body.
  bool isTrigger = false;
  // Local offset of the shape from the object's origin.
  Vector3 center;

  // The enabled body on this object or its nearest parent that has one; nullptr
  // when none (the collider is then static, like a wall).
  Rigidbody* attachedRigidbody() const;
  // World-space axis-aligned bounds.
  Bounds bounds() const;
  // This collider alone against the ray.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
  // The point of this collider nearest p (p itself when inside).
  Vector3 ClosestPoint(Vector3 p) const;
  // True while registered with the physics world (enabled on an active object).
  bool isRegistered() const { return _registrationId != 0; }

  // The collider in world space, as the physics queries see it.
  virtual ColliderShape worldShape() const = 0;
  // worldShape() and its bounds, worked out again only when the transform (or a parent
  // up its chain) or one of the collider's own sizes has changed since the last time.
  const ColliderShape& cachedWorldShape() const;
  const Bounds& cachedBounds() const;

  // Registration with the world's physics; final so a subclass cannot lose it.
  void OnEnable() final;
  void OnDisable() final;

 protected:
  // Everything besides the transform that worldShape() reads; compared bit for bit.
  struct ShapeInputs {
    Vector3 center;
    Vector3 size;
    float radius = 0.0f;
    float height = 0.0f;
    int32_t direction = 0;
  };
  // Fills the inputs and says whether the shape may be cached at all.
  virtual bool shapeInputs(ShapeInputs&) const { return false; }

  // Bad sizes (negative, not finite) are used as their magnitude, or 0; the first
  // one of each collider is reported with the object's name.
  float CheckedLength(float value, const char* field) const;
  Vector3 CheckedSize(Vector3 value, const char* field) const;

 private:
  friend class PhysicsWorld;
  void WarnBadValue(const char* field) const;
  void RefreshShape() const;

  uint64_t _registrationId = 0;
  // The body physics last found for this collider, and the moment it looked.
  Rigidbody* _cachedBody = nullptr;
  uint64_t _cachedBodyEpoch = 0;
  uint64_t _cachedHierarchyVersion = 0;
  mutable bool _warnedBadValue = false;
  // The cached world shape, valid while nothing it was made from changed after _shapeAt.
  mutable ColliderShape _shape;
  mutable Bounds _bounds;
  mutable ShapeInputs _shapeInputs;
  mutable uint64_t _shapeAt = 0;
  mutable bool _shapeValid = false;
  // The shape the physics step last tested this collider with, and its stamp (0: none).
  ColliderShape _stepShape;
  uint64_t _stepShapeStamp = 0;
};

}  // namespace engine
