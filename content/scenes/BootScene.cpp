#include "content/scenes/BootScene.h"

#include "content/GameContent.h"
#include "content/scenes/SceneBasics.h"
#include "engine/core/World.h"

namespace content {

void BuildBootScene(engine::World& world, const GameContent& content) {
  AddMainCamera(world);
  world.Instantiate(content.bootTemplate());
}

void BuildLoadingScene(engine::World& world) { AddMainCamera(world); }

}  // namespace content
