#pragma once
// The first scene, holding the boot object, and the loading scene after it.

namespace engine {
class World;
}

namespace content {

class GameContent;

void BuildBootScene(engine::World& world, const GameContent& content);
void BuildLoadingScene(engine::World& world);

}  // namespace content
