#include "game/player/EntryZone.h"

#include "engine/physics/Collider.h"
#include "engine/core/World.h"
#include "game/player/PlayerMovementCoordinator.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {
PlayerMovementCoordinator* PlayerOf(engine::Collider& collider) {
  if (!collider.CompareTag("Player")) return nullptr;
  return collider.sceneObject().GetComponentInParent<PlayerMovementCoordinator>();
}
}  // namespace

void EntryZone::Awake() { _tutorialManager = world().FindObjectOfType<TutorialManager>(); }

void EntryZone::OnTriggerEnter(engine::Collider& other) {
  PlayerMovementCoordinator* player = PlayerOf(other);
  if (!player) return;
  // The store lies behind the zone (its local -z): a crossing that starts on that side
  // is the player walking out, however the player came in (door, exit control or the
  // level's start), and never takes it back in.
  const bool fromTheStoreSide = transform().InverseTransformPoint(other.transform().position()).z < 0.0f;
  if (_inside || fromTheStoreSide) {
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
  PlayerMovementCoordinator* player = PlayerOf(other);
  if (!player) return;
  player->CanGetInside();
  if (_tutorialManager) _tutorialManager->ShowFirstZone();
}

}  // namespace game
