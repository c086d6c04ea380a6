#pragma once
// The store's upgrade points: one over each tank, one at the worker hiring spot
// and one at the customer-seat spot, each with its icon and its small panel
// floating above it, tied to the upgrade rows that fill the panels.

namespace engine {
class World;
}

namespace game {
struct GameSettings;
class UpgradeUIController;
}  // namespace game

namespace content {

struct StoreTanks;

void BuildStoreUpgradePoints(engine::World& world, const game::GameSettings& settings, const StoreTanks& tanks,
                             game::UpgradeUIController& rows);

}  // namespace content
