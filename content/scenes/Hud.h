#pragma once
// The heads-up display of a level scene: the top bar with the level label and the
// coin counter, the swipe hint, the containers of the in-store and out-of-store
// button sets, the player upgrade panel, the level-complete screen, and the
// UIManager that switches them.

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class CurrencyUI;
class LevelProgressUI;
class UIManager;
class UpgradeManager;
}  // namespace game

namespace content {

struct Hud {
  engine::Transform* root = nullptr;  // the HUD canvas
  game::LevelProgressUI* levelProgress = nullptr;
  game::CurrencyUI* currency = nullptr;
  game::UIManager* uiManager = nullptr;
  // Where the buttons of each side of the store door go (shown and hidden as sets;
  // both hidden until the session or the tutorial shows one).
  engine::Transform* inStoreButtons = nullptr;
  engine::Transform* outStoreButtons = nullptr;
  // The windows that the in-store buttons open, drawn over every button and shown with them.
  engine::Transform* inStoreWindows = nullptr;
};

// The upgrade rows buy through upgrades (may be null).
Hud BuildHud(engine::World& world, game::UpgradeManager* upgrades);

}  // namespace content
