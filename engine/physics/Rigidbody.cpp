/*
 * Reads and teleports go straight to the transform, while moves and forces are stored until the
 * physics step takes them up. The body stays registered with the world's PhysicsWorld from
 * OnEnable to OnDisable.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Rigidbody::position() const { return transform().position(); }

Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetPosition(Vector3 p) {
  transform().SetPosition(p);
  // A move still waiting would pull the body off this new position in the next step.
  _pendingPosition.reset();
}

void Rigidbody::SetRotation(Quaternion q) {
  transform().SetRotation(q);
  _pendingRotation.reset();
}

void Rigidbody::MovePosition(Vector3 p) { _pendingPosition = p; }

void Rigidbody::MoveRotation(Quaternion q) { _pendingRotation = q.normalized(); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Mass is checked when the step applies it, so a later fix of mass still counts.
  switch (mode) {
    case ForceMode::Force:
      // A mass that is not above zero counts as 1: force 10 adds 5 at mass 2, but 10 at mass 0.
      _accumulatedAcceleration += force / (mass > 0.0f ? mass : 1.0f);
      break;
    case ForceMode::Acceleration:
      _accumulatedAcceleration += force;
      break;
    case ForceMode::Impulse:
      _accumulatedVelocityChange += force / (mass > 0.0f ? mass : 1.0f);
      break;
    case ForceMode::VelocityChange:
      _accumulatedVelocityChange += force;
      break;
  }
}

void Rigidbody::OnEnable() { world().system<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
  if (auto* physics = world().findSystem<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace engine
