/*
 * Forwards speed and stopping to the outdoor controller; stopping disables the component instead
 * of calling its Stop, so its speeds are kept.
 */
#include "game/player/PlayerMovementCoordinator.h"

#include "game/player/JoystickPlayerMovementController.h"

namespace game {

void PlayerMovementCoordinator::SetSpeed(float playerSpeed) {
  if (outsidePlayerMovementController) outsidePlayerMovementController->SetSpeed(playerSpeed);
}

void PlayerMovementCoordinator::StopMoving() {
  if (outsidePlayerMovementController) outsidePlayerMovementController->SetEnabled(false);
}

}  // namespace game
