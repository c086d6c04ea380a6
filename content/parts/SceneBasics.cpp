/*
 * Adds the one camera and one light a scene starts with, both as root objects with fixed positions
 * or angles.
 */
#include "content/parts/SceneBasics.h"

#include "engine/core/World.h"
#include "engine/view/Camera.h"
#include "engine/view/Light.h"

namespace content {

engine::Camera& AddMainCamera(engine::World& world) {
  engine::SceneObject& o = world.CreateObject("Main Camera");
  o.tag = "MainCamera";
  // A three-quarter view from above and behind the island's south edge.
  o.transform().SetPosition({0.0f, 30.0f, -28.0f});
  // Tilted down 45 degrees from a height of 30, the view's centre line meets the ground 30 units
  // ahead, at z = 2.
  o.transform().SetRotation(engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
  auto& camera = o.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 22.0f;
  return camera;
}

void AddMainLight(engine::World& world) {
  engine::SceneObject& o = world.CreateObject("Directional Light");
  o.transform().SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
  o.AddComponent<engine::Light>();
}

}  // namespace content
