#include "game/entrance/EntryZone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeQueries.h"
#include "game/core/EventManager.h"
#include "game/core/PlayerCollider.h"
#include "game/entrance/PlayerMovementCoordinator.h"

namespace game {

namespace {
// The player's body: a solid collider of the player. Its pick-up reach is a trigger
// that spreads well beyond it, past the door frame on both sides of the doorway.
PlayerMovementCoordinator* PlayerBodyOf(engine::Collider& collider) {
  if (collider.isTrigger || !collider.CompareTag(kPlayerTag)) return nullptr;
  return collider.sceneObject().GetComponentInParent<PlayerMovementCoordinator>();
}
}  // namespace

void EntryZone::Awake() { _zone = GetComponent<engine::Collider>(); }

// The store lies behind the zone (its local -z). The body came in through the face
// that its shortest way out of the zone leads back through: a physics step moves it
// less than its own width, so a body sliding along the store's front into the
// doorway is pushed out sideways, and one walking out of the store backwards.
bool EntryZone::CameFromTheStoreSide(const engine::Collider& body) const {
  if (_zone) {
    const auto out = engine::ShapeQueries::Penetration(body.worldShape(), _zone->worldShape());
    if (out && out->sqrMagnitude() > 1e-12f) {
      const engine::Vector3 back = transform().InverseTransformDirection(*out);
      return back.z < 0.0f && -back.z > std::max(std::fabs(back.x), std::fabs(back.y));
    }
  }
  // A bare touch shows no way in: the body's centre against the zone's middle.
  return transform().InverseTransformPoint(body.bounds().center).z < 0.0f;
}

void EntryZone::OnTriggerEnter(engine::Collider& other) {
  PlayerMovementCoordinator* player = PlayerBodyOf(other);
  if (!player) return;
  // A crossing from the store's side is the player walking out, however it came in
  // (door, exit control or the level's start), and never takes it back in.
  if (_inside || CameFromTheStoreSide(other)) {
    _inside = false;
    return;
  }
  player->GetInside();
  // Armed only when this crossing really took the player in: walking out through the
  // door right after the level starts (or before the door was left once) is not an entry,
  // and must not make the next, real entry count as a walk out.
  _inside = player->PlayerInside();
}

void EntryZone::OnTriggerExit(engine::Collider& other) {
  PlayerMovementCoordinator* player = PlayerBodyOf(other);
  if (!player) return;
  player->CanGetInside();
  world().system<EventManager>().OnFact(GameFact::PlayerLeftTheDoorway);
}

}  // namespace game
