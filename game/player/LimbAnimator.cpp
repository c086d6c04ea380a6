/*
 * Advances one phase each frame from the animator's flags and poses the limbs from its sine; in a
 * walk each arm swings with the opposite leg.
 */
#include "game/player/LimbAnimator.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/view/Animator.h"

namespace game {

namespace {
void Swing(engine::Transform* limb, float degrees) {
  if (limb) limb->SetLocalEulerAngles({degrees, 0.0f, 0.0f});
}
}  // namespace

void LimbAnimator::Update() {
  if (!animator) return;
  const float dt = world().time().deltaTime();
  const bool walking = animator->GetBool("isWalking");
  const bool working = animator->GetBool("isWorking");
  if (walking) {
    // Even the slowest walk strides at 0.4 of the full rate; a walkSpeed of 0.5 gives 0.7.
    const float pace = 0.4f + 0.6f * animator->GetFloat("walkSpeed");
    _phase += dt * stridesPerSecond * pace * 2.0f * std::numbers::pi_v<float>;
  } else if (working) {
    _phase += dt * 30.0f;
  } else {
    _phase = 0.0f;
  }
  const float swing = std::sin(_phase) * swingDegrees;
  Swing(leftLeg, walking ? swing : 0.0f);
  Swing(rightLeg, walking ? -swing : 0.0f);
  if (working) {
    // Both arms up at the trunk, shaking it.
    Swing(leftArm, -120.0f + swing * 0.5f);
    // With the default swing of 35 degrees the arms move between -137.5 and -102.5.
    Swing(rightArm, -120.0f - swing * 0.5f);
  } else {
    Swing(leftArm, walking ? -swing : 0.0f);
    Swing(rightArm, walking ? swing : 0.0f);
  }
}

}  // namespace game
