/*
 * Holds the physical state of one fruit and moves it by hand while it is carried.
 * GoAndTailTransform or ChangeTarget names what to follow, and TweenPosition then takes one step
 * towards it per call. The body is kinematic while carried and dynamic otherwise, switched by
 * OpenKinematic and CloseKinematic.
 */
#include "game/orchard/Fruit.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
// A fruit whose next aim is higher than this above it is still rising into place.
constexpr float kRisingThreshold = 0.01f;
}  // namespace

void Fruit::Start() {
  body();
  isCollectible = false;
}

engine::Rigidbody* Fruit::body() {
  if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
  return _rigidbody;
}

void Fruit::SetPassThrough(bool passThrough) {
  // The solid collider is remembered on the first call, because once it has been made a trigger
  // this search would no longer find it.
  if (!_solid) {
    for (engine::Collider* c : sceneObject().GetComponents<engine::Collider>())
      if (!c->isTrigger) _solid = c;
  }
  if (_solid) _solid->isTrigger = passThrough;
}

void Fruit::OpenKinematic() {
  if (engine::Rigidbody* b = body()) {
    b->useGravity = false;
    b->isKinematic = true;
  }
}

void Fruit::CloseKinematic() {
  if (engine::Rigidbody* b = body()) {
    b->useGravity = true;
    b->isKinematic = false;
  }
}

void Fruit::GoAndTailTransform(engine::Transform* node, engine::Vector3 offset) {
  _target = node;
  _positionDifferenceWithTargetedObject = offset;
  _placementDuration = 0.0f;
}

void Fruit::ChangeTarget(engine::Transform* node, engine::Vector3 offset) {
  _target = node;
  _positionDifferenceWithTargetedObject = offset;
}

void Fruit::TweenPosition(float lerpPositionStepSize, float maxPieceSpeed, float totalPlacementDuration) {
  if (!_target) return;
  engine::Transform& t = transform();
  const float dt = world().time().fixedDeltaTime();
  const engine::Vector3 current = t.position();
  const engine::Vector3 goal = _target->position() + _positionDifferenceWithTargetedObject;
  const float k = engine::Mathf::Clamp01(dt * lerpPositionStepSize);
  const engine::Vector3 aim = current + (goal - current) * k;
  // Only the height gained in this one step counts. With a 0.02 s step and a step size of 0.8, k
  // is 0.016: a fruit 1.0 below its goal aims 0.016 higher and rises, one 0.6 below aims 0.0096
  // higher and counts as settled.
  if (aim.y - current.y > kRisingThreshold) {
    const float progress = totalPlacementDuration > 0.0f ? _placementDuration / totalPlacementDuration : 1.0f;
    t.SetRotation(engine::Quaternion::Slerp(t.rotation(), _target->rotation(), engine::Mathf::Clamp01(progress)));
    // Here progress is the longest distance allowed in this step. It is 0 on the first step of a
    // fresh rise and grows with _placementDuration, which gives the slow start.
    t.SetPosition(engine::Vector3::MoveTowards(current, aim, progress));
    _placementDuration += dt;
  } else {
    t.SetRotation(_target->rotation());
    t.SetPosition(engine::Vector3::MoveTowards(current, aim, dt * maxPieceSpeed));
  }
}

void Fruit::FallSpeed() {
  // Reduced before use: with a 0.02 s step the first throw gets 10 * 0.98 = 9.8 downwards.
  _fallSpeedTime -= world().time().fixedDeltaTime();
  if (engine::Rigidbody* b = body()) b->velocity = engine::Vector3::down() * (basketFallSpeed * _fallSpeedTime);
}

}  // namespace game
