#pragma once
// Seats a character built of parts while its animator says "isSitting": the model
// drops onto the seat and the legs point forward. Runs after the limbs have swung.
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class SittingPose : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  engine::Transform* model = nullptr;  // the parts' parent, lowered while seated
  engine::Transform* leftLeg = nullptr;
  engine::Transform* rightLeg = nullptr;
  float seatDrop = 0.45f;

  void LateUpdate() override;
};

}  // namespace game
