#pragma once
// The three juice tanks along the store's back wall, each with a basic and an
// upgraded model, their stations, the crate that can lock it, and its cups. The
// lemonade tank stands open; the other two stay hidden until their bridges open.

#include <array>

#include "engine/core/Template.h"
#include "game/core/AvailableBeverages.h"

namespace engine {
class World;
}

namespace game {
class TankManagement;
}

namespace content {

struct StoreTanks {
  std::array<game::TankManagement*, 3> tanks{};  // by AvailableBeverages
};

// The cup a worker carries, filled with the beverage.
engine::Template MakeCupTemplate(game::AvailableBeverages beverage);

// cups: the cup templates by beverage, kept alive by the content.
StoreTanks BuildStoreTanks(engine::World& world, const std::array<engine::Template, 3>& cups);

}  // namespace content
