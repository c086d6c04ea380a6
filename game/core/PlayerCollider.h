#pragma once
// Whether a collider that entered a trigger is the player's: tagged "Player"
// itself, or part of a body tagged so.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

inline constexpr const char* kPlayerTag = "Player";

inline bool IsPlayerCollider(const engine::Collider& other) {
  const engine::Rigidbody* body = other.attachedRigidbody();
  return other.CompareTag(kPlayerTag) || (body && body->CompareTag(kPlayerTag));
}

}  // namespace game
