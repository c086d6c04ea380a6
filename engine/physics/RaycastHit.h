#pragma once
// What a raycast reports: the collider it met, where, the surface normal there, and
// how far along the ray.

#include "engine/core/Vector3.h"
#include "engine/physics/QueryTriggers.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
};

}  // namespace engine
