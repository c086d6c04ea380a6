#pragma once
// The collectible half of a fruit: its kind, whether the stack may take it, and
// the per-step motion that makes a carried fruit trail the one below it.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/core/AvailableBeverages.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class Fruit : public engine::Component {
 public:
  bool isCollected = false;
  bool isCollectible = false;
  AvailableBeverages targetBeverage = AvailableBeverages::Lemonade;
  // Downward speed when the fruit is thrown into a basket.
  float basketFallSpeed = 10.0f;

  void Start() override;

  // Gravity off and kinematic, or gravity on and dynamic.
  void OpenKinematic();
  void CloseKinematic();
  // Follow node at offset (world space), starting a fresh rise into place.
  void GoAndTailTransform(engine::Transform* node, engine::Vector3 offset);
  // Follow another node; the rise already under way goes on.
  void ChangeTarget(engine::Transform* node, engine::Vector3 offset);
  // One physics step of following the target: a fruit that has to rise does so
  // slowly at first and faster the longer it has been on the stack; a settled one
  // lags behind its target at no more than maxPieceSpeed.
  void TweenPosition(float lerpPositionStepSize, float maxPieceSpeed, float totalPlacementDuration);
  // Thrown into a basket: heads straight down at basketFallSpeed times a factor
  // that loses one physics step each throw. The factor starts again at 1 when
  // the pool grows the fruit anew, or a much-reused fruit would fly upwards.
  void FallSpeed();
  void ResetFallSpeed() { _fallSpeedTime = 1.0f; }
  float fallSpeedTime() const { return _fallSpeedTime; }

  engine::Rigidbody* body();
  // A carried fruit's collider lets bodies through (the column rides on the player,
  // and a kinematic solid would shove it); back on the ground it is solid again.
  void SetPassThrough(bool passThrough);
  engine::Transform* target() const { return _target; }
  engine::Vector3 targetOffset() const { return _positionDifferenceWithTargetedObject; }
  float placementDuration() const { return _placementDuration; }

 private:
  engine::Rigidbody* _rigidbody = nullptr;
  engine::Collider* _solid = nullptr;
  engine::Transform* _target = nullptr;
  engine::Vector3 _positionDifferenceWithTargetedObject;
  float _placementDuration = 0.0f;
  float _fallSpeedTime = 1.0f;
};

}  // namespace game
