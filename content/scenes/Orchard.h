#pragma once
// The orchard of a level: fruit trees as trigger zones around tree models, each
// with its first crop hanging and a timer bar for the regrow, and the fruit pool.

#include <cstdint>

namespace engine {
class World;
}

namespace content {

class GameContent;

// Copies per fruit kind the pool makes: enough for every fruit of a kind that can
// be in play at once (see the definition).
int32_t FruitPoolSize(const GameContent& content, int32_t fruitOnTreesOfOneKind);

void BuildOrchard(engine::World& world, const GameContent& content);

}  // namespace content
