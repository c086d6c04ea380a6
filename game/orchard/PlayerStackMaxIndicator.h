#pragma once
// The stack-full sign over the player's column: it always faces the camera.

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerStackMaxIndicator : public engine::Component {
 public:
  void Start() override;
  // After the camera rig has moved the main camera this frame.
  void LateUpdate() override;

 private:
  engine::Transform* camera = nullptr;
};

}  // namespace game
