#pragma once
// A path the player walks faster on: while the player stays in its trigger the
// outdoor controller uses its boosted speed.

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class JoystickPlayerMovementController;

class PathScript : public engine::Component {
 public:
  void Start() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  JoystickPlayerMovementController* _controller = nullptr;
};

}  // namespace game
