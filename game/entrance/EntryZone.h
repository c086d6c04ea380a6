#pragma once
// The trigger at the store's door: walking into it from outside takes the player in.
// Only the player's body counts, never its wider pick-up reach, and a crossing that
// comes from the store's side is a walk out; the one that takes the player in also
// arms the zone to ignore the next, which is the player walking back out.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {


class EntryZone : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool inside() const { return _inside; }

 private:
  bool CameFromTheStoreSide(const engine::Collider& body) const;

  bool _inside = false;
  engine::Collider* _zone = nullptr;
};

}  // namespace game
