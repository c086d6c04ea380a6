/*
 * Reads a light's direction from its transform and picks the world's main light, which is null
 * when no light is enabled.
 */
#include "engine/view/Light.h"

#include "engine/core/World.h"

namespace engine {

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::main(World& world) {
  Light* first = nullptr;
  for (Light* l : world.FindObjectsOfType<Light>()) {
    if (!l->enabled()) continue;
    if (l->type == LightType::Directional) return l;
    if (!first) first = l;
  }
  return first;
}

}  // namespace engine
