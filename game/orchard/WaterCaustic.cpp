/*
 * Looks up the main light anew each frame, so a replaced light is picked up; if the light or the
 * renderer is missing, the material keeps its last matrix.
 */
#include "game/orchard/WaterCaustic.h"

#include "engine/core/World.h"
#include "engine/view/Light.h"
#include "engine/view/Matrix4x4.h"
#include "engine/view/Renderer.h"

namespace game {

void WaterCaustic::Update() {
  if (!waterRenderer) return;
  const engine::Light* light = engine::Light::main(world());
  if (!light) return;
  const engine::Transform& t = light->transform();
  waterRenderer->material().SetMatrix(kMainLightDirection,
                                      engine::Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()));
}

}  // namespace game
