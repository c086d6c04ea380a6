/*
 * Sets the model's height after the frame's updates and, while seated, both leg angles; standing
 * restores the height but leaves the legs alone.
 */
#include "game/store/SittingPose.h"

#include "engine/core/Transform.h"
#include "engine/view/Animator.h"

namespace game {

void SittingPose::LateUpdate() {
  if (!animator || !model) return;
  const bool sitting = animator->GetBool("isSitting");
  model->SetLocalPosition({0.0f, sitting ? -seatDrop : 0.0f, 0.0f});
  if (!sitting) return;
  for (engine::Transform* leg : {leftLeg, rightLeg})
    if (leg) leg->SetLocalEulerAngles({-80.0f, 0.0f, 0.0f});
}

}  // namespace game
