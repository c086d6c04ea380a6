#pragma once
// Making scene objects out of simple shapes: a part at a local position under a
// parent (or at a world position without one).

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/view/Shape.h"

namespace engine {
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace content {

engine::SceneObject& AddPart(engine::World& world, const char* name, engine::ShapeKind kind, engine::Vector3 position,
                             engine::Vector3 size, engine::Color color, engine::Transform* parent = nullptr);

}  // namespace content
