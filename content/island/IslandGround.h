#pragma once
// The ground of a level's island: the sand and grass of each landmass and the
// invisible walls along every shore and crossing, open where a bridge or the dock
// pier meets the land.

namespace engine {
class World;
}

namespace content {

struct IslandLayout;

void BuildIslandGround(engine::World& world, const IslandLayout& layout);

}  // namespace content
