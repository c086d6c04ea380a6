#pragma once
// The island's lockable zones and crossings: an unlock point with its price label
// for each of the sixteen zones (the tree or flower patch it opens waits hidden),
// the two bridges with their blockers, counters and shines, the dock pier with the
// level's exit at its end, the views of the bridges and the dock, and the
// exploration manager that ties them together.

namespace engine {
class World;
}

namespace game {
class DropZone;
class ExplorationManager;
class SessionManager;
class VirtualCameraHandler;
}  // namespace game

namespace content {

class GameContent;
struct IslandLayout;

struct ExplorationLinks {
  game::DropZone* dropZone = nullptr;
  game::SessionManager* session = nullptr;
  game::VirtualCameraHandler* cameras = nullptr;
};

game::ExplorationManager& BuildExplorationArea(engine::World& world, const GameContent& content,
                                               const IslandLayout& layout, const ExplorationLinks& links);

}  // namespace content
