#pragma once
// Draws the scene as the main camera sees it, in a readable 2.5D style: boxes as
// prisms lit by the main light, cylinders and spheres shaded, quads flat, world
// labels as text, soft shadows on the ground under standing shapes, particles as
// puffs. Far things first; it only reads the scene. Whatever stands between the
// camera and the player's character (a tree's crown, the store's roof) is drawn
// see-through, so the character is always in sight.

#include <vector>

#include "app/window/Painter.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Transform;
class Shape;
class World;
}  // namespace engine

namespace app {

class WorldDrawer {
 public:
  // Draws the scene over the game area, which the caller has cleared to Background.
  void Draw(engine::World& world, Painter& painter);
  // The main camera's background colour, opaque; a dark slate without a camera.
  static engine::Color Background(engine::World& world);

 private:
  struct Item {
    const engine::Shape* shape;
    float depth;  // distance in front of the camera; far first
    float top;    // height of the shape's top: ground layers lie lowest first
    bool seeThrough = false;  // stands in front of the player's character
  };

  void DrawShape(const engine::Shape& shape, const engine::Camera& camera, Painter& painter);
  void DrawBox(const engine::Shape& shape, const engine::Camera& camera, Painter& painter);
  void DrawCylinder(const engine::Shape& shape, const engine::Camera& camera, Painter& painter);
  void DrawSphere(const engine::Shape& shape, const engine::Camera& camera, Painter& painter);
  void DrawQuad(const engine::Shape& shape, const engine::Camera& camera, Painter& painter);
  void DrawLabel(const engine::Shape& shape, const engine::Camera& camera, Painter& painter);
  void DrawShadow(const engine::Shape& shape, const engine::Camera& camera, Painter& painter);
  void DrawParticles(engine::World& world, const engine::Camera& camera, Painter& painter);

  // The player's character (the object tagged "Player"), where it shows and how far.
  void FindThePlayer(engine::World& world, const engine::Camera& camera);
  // The shape (its middle, how far it reaches from there, its depth) stands nearer the
  // camera than the character and covers it on screen.
  bool HidesThePlayer(const engine::Shape& shape, engine::Vector3 centre, float reach, float depth,
                      const engine::Camera& camera) const;
  engine::Color Faded(engine::Color color) const;

  // How bright a face with this outward normal is under the main light.
  float Lambert(engine::Vector3 normal) const;
  bool FacesCamera(engine::Vector3 normal, engine::Vector3 pointOnFace, const engine::Camera& camera) const;

  engine::Vector3 _towardsLight{0.32f, 0.77f, -0.55f};
  std::vector<Item> _ground;  // reused between frames
  std::vector<Item> _standing;
  std::vector<Item> _labels;
  const engine::Transform* _player = nullptr;
  engine::Vector2 _playerOnScreen;
  float _playerDepth = 0.0f;
  float _fade = 1.0f;  // how opaque the shape being drawn is shown
};

}  // namespace app
