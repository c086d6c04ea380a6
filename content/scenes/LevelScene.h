#pragma once
// A level scene: the island with its store, the session and the level exit.

#include <cstdint>

namespace engine {
class World;
}

namespace content {

class GameContent;

void BuildLevelScene(engine::World& world, const GameContent& content, int32_t uniqueLevel);

}  // namespace content
