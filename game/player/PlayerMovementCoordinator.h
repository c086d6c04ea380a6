#pragma once
// On the player character: switches the player between the store and the island
// and hands the outdoor controller its speed. Zones find it on the player's collider.

#include "engine/core/Component.h"

namespace game {

struct GameSettings;
class JoystickPlayerMovementController;

class PlayerMovementCoordinator : public engine::Component {
 public:
  JoystickPlayerMovementController* outsidePlayerMovementController = nullptr;

  // The outdoor controller's speed, clamped there to the outdoor bounds.
  void SetSpeed(float playerSpeed);
  // Disables the controllers: the player stands still until the next level.
  void StopMoving();
};

}  // namespace game
