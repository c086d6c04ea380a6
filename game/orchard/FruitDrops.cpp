/*
 * Takes a fruit from hanging to falling to collectible, one call for each change: StartGrowing,
 * Dropping, then AllowCollecting.
 */
#include "game/orchard/FruitDrops.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/orchard/Fruit.h"

namespace game {

void FruitDrops::Start() { body(); }

engine::Rigidbody* FruitDrops::body() {
  if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
  return _rigidbody;
}

engine::Vector3 FruitDrops::GetFruitPosition() const { return transform().localPosition(); }

void FruitDrops::StartGrowing() {
  if (collisionCollider) collisionCollider->SetEnabled(false);
}

void FruitDrops::Dropping() {
  if (engine::Rigidbody* b = body()) {
    b->isKinematic = false;
    b->useGravity = true;
  }
  transform().SetParent(nullptr, true);
  if (collisionCollider) collisionCollider->SetEnabled(true);
}

// Kept apart from Dropping, so a fruit that StartGrowing and Dropping have handled stays out of
// the stack's reach until this is called.
void FruitDrops::AllowCollecting() {
  if (Fruit* fruit = GetComponent<Fruit>()) fruit->isCollectible = true;
}

}  // namespace game
