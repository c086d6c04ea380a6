#pragma once
// Poses a character built of parts from its animator: the legs and arms swing
// while "isWalking" (faster with "walkSpeed"), and the arms pump while "isWorking".

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class LimbAnimator : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  engine::Transform* leftLeg = nullptr;
  engine::Transform* rightLeg = nullptr;
  engine::Transform* leftArm = nullptr;
  engine::Transform* rightArm = nullptr;
  float swingDegrees = 35.0f;
  float stridesPerSecond = 2.5f;  // at full pace

  void Update() override;

 private:
  float _phase = 0.0f;
};

}  // namespace game
