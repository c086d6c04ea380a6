#pragma once
// The notice over every scene that progress is not being saved: a bar across the
// bottom of the screen, hidden while saves succeed.

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class PersistentManagerRoot;
}

namespace content {

void BuildSaveNotice(engine::World& world, engine::Transform& parent, game::PersistentManagerRoot& boot);

}  // namespace content
