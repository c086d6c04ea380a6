#pragma once
// The orchard of a level: the fruit pool and the fruit trees that stand from the start.

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class World;
}

namespace content {

class GameContent;

// Copies per fruit kind the pool makes: every fruit of a kind that can be held at
// once (on the trees, carried, in a basket) and a fallen crop under every tree.
int32_t FruitPoolSize(const GameContent& content, int32_t fruitOnTreesOfOneKind);

// The pool, sized for the most trees of one kind the level can grow, and the lemon
// trees that stand from the start.
void BuildOrchard(engine::World& world, const GameContent& content, const std::vector<engine::Vector3>& startTrees,
                  int32_t mostTreesOfOneKind);

}  // namespace content
