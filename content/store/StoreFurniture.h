#pragma once
// The six furniture pieces at their places in the store, each waiting inactive
// until owned, and the manager that knows them.

namespace engine {
class Template;
class World;
}  // namespace engine

namespace game {
class FurnitureManager;
}

namespace content {

// crate: the delivery crate a bought piece arrives in; it must outlive the scene.
game::FurnitureManager& BuildStoreFurniture(engine::World& world, const engine::Template& crate);

}  // namespace content
