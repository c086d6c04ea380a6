#pragma once
// The sell zone outdoors, right of the path to the store: its box and the "+N"
// label that floats over it.

namespace engine {
class World;
}

namespace game {
class SellZone;
}

namespace content {

game::SellZone& BuildSellZoneArea(engine::World& world);

}  // namespace content
