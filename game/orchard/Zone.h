#pragma once
// The trigger zone that trees, the drop zone, the sell zone and the unlock points
// share. It fires once each time the player comes to rest inside it with the
// screen untouched; touching the screen again (or walking out) runs its exit.

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class PlayerMovementCoordinator;

class Zone : public engine::Component {
 public:
  // The coordinator of the player whose collider is in the zone; null when the
  // player object carries none.
  virtual void OnZoneTriggered(PlayerMovementCoordinator* playerMovementCoordinator);
  virtual void OnZoneExit(PlayerMovementCoordinator* playerMovementCoordinator);

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // True while the zone waits for the player to come to rest in it.
  bool isArmed() const { return _triggerVirginity; }

 protected:
  bool _triggerVirginity = true;
};

}  // namespace game
