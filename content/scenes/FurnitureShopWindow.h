#pragma once
// The furniture shop: its opener in the in-store button set, with the mark that
// something can be bought with coins, and the window with one row per piece.

namespace engine {
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace game {
class FurnitureManager;
}

namespace content {

// The opener goes into the in-store buttons, the window into the in-store windows
// (drawn over every button). Returns the window's dimmed backdrop.
engine::SceneObject& BuildFurnitureShopWindow(engine::World& world, engine::Transform& inStoreButtons,
                                              engine::Transform& inStoreWindows, game::FurnitureManager& shop);

}  // namespace content
