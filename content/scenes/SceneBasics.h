#pragma once
// Pieces every scene has: the main camera and the main light; and a shaped object,
// the building block of the scenery.

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/view/Shape.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace content {

engine::Camera& AddMainCamera(engine::World& world);
void AddMainLight(engine::World& world);

// An object drawn as a shape: at a world position, or at a local one under parent.
engine::SceneObject& AddShape(engine::World& world, const char* name, engine::ShapeKind kind, engine::Vector3 position,
                              engine::Vector3 size, engine::Color color, engine::Transform* parent = nullptr);

}  // namespace content
