#pragma once
// On the player character: switches the player between the store and the island
// and hands the outdoor controller its speed. Zones find it on the player's collider.

#include "engine/core/Component.h"

namespace game {

class JoystickPlayerMovementController;

class PlayerMovementCoordinator : public engine::Component {
 public:
  JoystickPlayerMovementController* outsidePlayerMovementController = nullptr;
};

}  // namespace game
