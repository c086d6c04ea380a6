#pragma once
// The player upgrade panel of the HUD: a button that opens a window with the speed
// and stack rows, each bought with coins or, when the balance does not cover it,
// through a rewarded ad; a pulsing mark on the button tells that one is affordable.

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class UpgradeManager;
class UpgradeUIController;
}  // namespace game

namespace content {

// upgrades may be null: the rows then show and buy nothing.
game::UpgradeUIController& BuildPlayerUpgradePanel(engine::World& world, engine::Transform& parent,
                                                   game::UpgradeManager* upgrades);

}  // namespace content
