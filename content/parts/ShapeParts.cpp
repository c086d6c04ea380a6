/*
 * Creates a named object in the world, places it in its parent's space or, without a parent, in
 * world space, then gives it a single Shape.
 */
#include "content/parts/ShapeParts.h"

#include "engine/core/World.h"

namespace content {

engine::SceneObject& AddPart(engine::World& world, const char* name, engine::ShapeKind kind, engine::Vector3 position,
                             engine::Vector3 size, engine::Color color, engine::Transform* parent) {
  engine::SceneObject& o = world.CreateObject(name, parent);
  if (parent)
    o.transform().SetLocalPosition(position);
  else
    o.transform().SetPosition(position);
  o.AddComponent<engine::Shape>(kind, size, color);
  return o;
}

}  // namespace content
