#pragma once
// The heads-up display of a level scene: a top bar with the level label and the
// coin counter.

namespace engine {
class World;
}

namespace game {
class CurrencyUI;
class LevelProgressUI;
}  // namespace game

namespace content {

struct Hud {
  game::LevelProgressUI* levelProgress = nullptr;
  game::CurrencyUI* currency = nullptr;
};

Hud BuildHud(engine::World& world);

}  // namespace content
