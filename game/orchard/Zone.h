#pragma once
// The trigger zone that trees, the drop zone, the sell zone and the unlock points
// share. It fires once each time the player comes to rest inside it with the
// screen untouched; touching the screen again (or walking out) runs its exit.

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class Zone : public engine::Component {
 public:
  // The player's collider that came to rest in the zone (or walked out of it).
  virtual void OnZoneTriggered(engine::Collider* player);
  virtual void OnZoneExit(engine::Collider* player);

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // True while the zone waits for the player to come to rest in it.
  bool isArmed() const { return _triggerVirginity; }

 protected:
  bool _triggerVirginity = true;
};

}  // namespace game
