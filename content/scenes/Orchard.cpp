#include "content/scenes/Orchard.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/parts/FruitTree.h"
#include "engine/core/World.h"
#include "game/core/AvailableBeverages.h"
#include "game/orchard/FruitPooler.h"

namespace content {

using engine::Vector3;

int32_t FruitPoolSize(const GameContent& content, int32_t fruitOnTreesOfOneKind) {
  const game::GameSettings& s = content.assets().settings;
  int32_t stack = 0;
  for (const auto& row : s.stackUpgrade) stack = std::max(stack, row.stackLimit);
  int32_t basket = 0;
  for (const auto* table : {&s.lemonadeLevels, &s.strawberryLevelTable, &s.orangeJuiceLevels})
    for (const auto& row : *table) basket = std::max(basket, row.storageSize);
  // What the pool never takes back: a crop on every tree, the biggest stack (with
  // what flies off it to the sell box) and the biggest basket (with what flies into
  // it). Fruit left lying have no bound: with room for a fallen crop under every
  // tree as well, a fruit stays where it lies until more than that are left about.
  // The first crop is the scene's own fruit, not the pool's.
  const int32_t held = fruitOnTreesOfOneKind + stack + basket;
  return held + fruitOnTreesOfOneKind;
}

void BuildOrchard(engine::World& world, const GameContent& content, const std::vector<Vector3>& startTrees,
                  int32_t mostTreesOfOneKind) {
  engine::SceneObject& poolObject = world.CreateObject("FruitPooler");
  auto& pool = poolObject.AddComponent<game::FruitPooler>();
  for (const engine::Template& t : content.fruitTemplates()) pool.fruitsList.push_back(&t);
  pool.poolSize = FruitPoolSize(content, mostTreesOfOneKind * kCropsOnATree);
  for (const Vector3& at : startTrees) AddTree(world, content, at, game::AvailableBeverages::Lemonade);
}

}  // namespace content
