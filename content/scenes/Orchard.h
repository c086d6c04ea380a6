#pragma once
// The orchard of a level: fruit trees as trigger zones around tree models, each
// with its first crop hanging and a timer bar for the regrow, and the fruit pool.

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/core/AvailableBeverages.h"

namespace engine {
class SceneObject;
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

// One fruit tree with its first crop hanging; the returned object carries the TreeZone.
engine::SceneObject& AddTree(engine::World& world, const GameContent& content, engine::Vector3 at,
                             game::AvailableBeverages kind);

}  // namespace content
