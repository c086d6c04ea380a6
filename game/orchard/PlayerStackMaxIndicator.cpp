/*
 * Copies the main camera's whole rotation each frame, so the sign stays parallel to the screen;
 * the camera is looked up once, in Start.
 */
#include "game/orchard/PlayerStackMaxIndicator.h"

#include "engine/core/Transform.h"
#include "engine/view/Camera.h"

namespace game {

void PlayerStackMaxIndicator::Start() {
  if (engine::Camera* main = engine::Camera::main(world())) camera = &main->transform();
}

void PlayerStackMaxIndicator::LateUpdate() {
  if (camera) transform().SetRotation(camera->rotation());
}

}  // namespace game
