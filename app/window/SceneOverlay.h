#pragma once
// What the scene shows over its shapes, drawn flat on the interface's canvas: the
// particle effects as soft puffs and the world labels on their plates, over
// everything else in the world so nothing standing in front hides what they say.

#include <vector>

#include "app/window/Painter.h"

namespace engine {
class Camera;
class Shape;
class World;
}  // namespace engine

namespace app {

class SceneOverlay {
 public:
  void Draw(const engine::World& world, const engine::Camera& camera, Painter& painter);

 private:
  void DrawParticles(const engine::World& world, const engine::Camera& camera, Painter& painter);
  void DrawLabel(const engine::Shape& shape, const engine::Camera& camera, Painter& painter);

  struct Label {
    const engine::Shape* shape;
    float depth;
  };
  std::vector<Label> _labels;  // reused between frames
};

}  // namespace app
