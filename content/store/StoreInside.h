#pragma once
// What ties the store to the rest of the level once the player and the cameras are
// built: the player's own indoor controller and money bills, the store shell that
// hides while the player is inside, the door, the scrolling store view, and the
// upgrade levels' hold on the counter.
#include "content/store/StoreCounter.h"
#include "content/store/StoreTemplates.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
struct GameSettings;
class PlayerMovementCoordinator;
class UpgradeManager;
}  // namespace game

namespace content {

struct StoreLinks {
  game::PlayerMovementCoordinator* coordinator = nullptr;
  game::UpgradeManager* upgrades = nullptr;
  engine::Transform* inStoreButtons = nullptr;  // the HUD's set the exit control joins
};

void BuildStoreInside(engine::World& world, const game::GameSettings& settings, const StoreTemplates& templates,
                      const StoreCounter& counter, const StoreLinks& links);

}  // namespace content
