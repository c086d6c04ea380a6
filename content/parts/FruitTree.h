#pragma once
// A fruit tree: a trigger zone in front of a tree model, with its first crop hanging
// in the crown, the leaves that fly when it is shaken and a timer bar for the regrow.
// The orchard plants the first trees; a tree zone of the island grows one when it opens.

#include <cstdint>

#include "engine/core/Vector3.h"
#include "game/core/AvailableBeverages.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

class GameContent;

// The fruit of one crop.
inline constexpr int32_t kCropsOnATree = 5;

// The returned object carries the TreeZone.
engine::SceneObject& AddTree(engine::World& world, const GameContent& content, engine::Vector3 at,
                             game::AvailableBeverages kind);

}  // namespace content
