#pragma once
// The first level's guide: the tutorial manager with its arrows (one over the
// island, one on screen), the instruction panel and its texts, the drop zone's
// marker, the place at the entrance the arrow points into, and the fence that
// closes the entrance while the fruit should be dropped.

namespace engine {
class World;
}

namespace game {
class DropZone;
class SessionManager;
class TankManagement;
class TutorialManager;
}  // namespace game

namespace content {

struct Hud;

struct TutorialLinks {
  game::SessionManager* session = nullptr;
  game::TankManagement* lemonadeTank = nullptr;
  game::DropZone* dropZone = nullptr;
};

// Built after the HUD, the orchard, the store and its door, whose pieces it points at.
game::TutorialManager& BuildTutorial(engine::World& world, const Hud& hud, const TutorialLinks& links);

}  // namespace content
