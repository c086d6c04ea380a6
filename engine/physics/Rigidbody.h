#pragma once
// A body the physics step moves: gravity and velocity for dynamic bodies, explicit
// moves for kinematic ones, with per-axis constraints. Colliders on its object and
// on its children move with it.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

enum class ForceMode {
  Force,           // continuous, scaled by step time and mass
  Acceleration,    // continuous, scaled by step time
  Impulse,         // instant, scaled by mass
  VelocityChange,  // instant
};

class Rigidbody : public Component {
 public:
  // World units per second.
  Vector3 velocity;
  // Radians per second about the world axes.
  Vector3 angularVelocity;
  float mass = 1.0f;
  // Linear damping per second; 0 keeps the velocity as it is.
  float drag = 0.0f;
  // A kinematic body moves only through MovePosition/MoveRotation (or its transform);
  // gravity, velocity and walls leave it alone.
  bool isKinematic = false;
  bool useGravity = true;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  Vector3 position() const;
  Quaternion rotation() const;
  // Teleports now, outside the physics step.
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);

  // Takes the body to p (world space) in the next physics step, in place of that
  // step's velocity move. Frozen axes of a dynamic body keep their value.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  bool isDynamic() const { return !isKinematic; }

  // Registration with the world's physics; final so a subclass cannot lose it.
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;

  std::optional<Vector3> _pendingPosition;
  std::optional<Quaternion> _pendingRotation;
  Vector3 _accumulatedAcceleration;  // from Force/Acceleration, per second
  Vector3 _accumulatedVelocityChange;  // from Impulse/VelocityChange
  bool _warnedBadValue = false;  // a bad mass or velocity is reported once
  // Its place among the step's dynamic bodies, valid while _stepMark is that step's.
  uint64_t _stepMark = 0;
  uint32_t _stepSlot = 0;
};

}  // namespace engine
