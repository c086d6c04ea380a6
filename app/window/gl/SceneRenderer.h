#pragma once
// Draws the scene as the main camera sees it with OpenGL ES: every shape as its unit
// mesh, instanced by kind, depth tested, lit by the scene's main light and ambient,
// with a soft-edged shadow map cast by everything that stands on the ground. The
// ground's layers (sea, sand, grass, paths) are laid lowest first. Whatever stands
// between the camera and the player's character (a crown, a wall) fades while it
// hides the character. The tutorial's arrow is drawn over the scene it points into. It only reads the scene.

#include <string>
#include <vector>

#include "app/window/gl/Gl.h"
#include "app/window/gl/Mat4.h"
#include "app/window/gl/Meshes.h"
#include "app/window/gl/ShaderProgram.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Shape;
class Transform;
class World;
}  // namespace engine

namespace app {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // False (and the cause) when a program does not build. The context must be current.
  bool Init(std::string& error);

  // Draws into the bound framebuffer's viewport (the game area), whose colour and
  // depth the caller has cleared.
  void Draw(const engine::World& world, const engine::Camera& camera);

  // How opaque a shape in front of the player's character is drawn.
  static constexpr float kSeeThrough = 0.3f;

 private:
  struct Instance {
    float model[16];
    float color[4];
  };
  struct Item {
    MeshKind mesh;
    Instance instance;
    float depth;  // distance in front of the camera
    float top;    // ground layers: the height of the top
  };
  struct Run {
    MeshKind mesh;
    GLsizei first, count;  // instances
  };

  void Collect(const engine::World& world, const engine::Camera& camera);
  // What must stay in sight (the player's character, tagged "Player"): where it shows and how far.
  void FindWhatMustShow(const engine::World& world, const engine::Camera& camera);
  // The shape (its middle on screen with its depth, how far it reaches there in pixels)
  // stands nearer the camera than it and covers it on screen.
  bool HidesWhatMustShow(const engine::Shape& shape, engine::Vector3 screen, float radius) const;
  // Fills _runs with runs of one mesh from items[from, to) as laid into _instances.
  void Lay(const std::vector<Item>& items, std::vector<Run>& runs);
  void PointInstancesAt(GLsizei first) const;
  // backFaces: the lit program's uniform to set per run, or -1 to leave it.
  void DrawRuns(const std::vector<Run>& runs, GLint backFaces = -1) const;
  Mat4 LightViewProjection(const engine::Camera& camera) const;
  void DrawShadowMap(const Mat4& lightViewProjection);

  // The frame's view, light and shadow map for one of the lit programs.
  void SetUp(const ShaderProgram& program, const engine::Camera& camera, const Mat4& light, bool castShadows) const;

  ShaderProgram _lit;
  ShaderProgram _litSeeThrough;
  ShaderProgram _depth;
  Meshes _meshes;
  GLuint _vao = 0;
  GLuint _instanceBuffer = 0;
  GLuint _shadowMap = 0;
  GLuint _shadowFramebuffer = 0;

  engine::Vector3 _towardsLight{0.32f, 0.77f, -0.55f};
  engine::Color _lightColor = engine::Color::white();
  float _lightIntensity = 1.0f;
  bool _shadows = true;
  std::vector<Item> _ground;      // reused between frames
  std::vector<Item> _groundOver;  // translucent ground layers
  std::vector<Item> _standing;
  std::vector<Item> _seeThrough;
  std::vector<Item> _onTop;        // the tutorial's arrow
  std::vector<Item> _castingOnly;  // off the screen, its shadow perhaps not
  std::vector<Instance> _instances;
  std::vector<Run> _groundRuns, _groundOverRuns, _standingRuns, _seeThroughRuns, _onTopRuns, _castingOnlyRuns;
  struct InSight {
    const engine::Transform* root;
    engine::Vector2 onScreen;
    float depth;
  };
  std::vector<InSight> _inSight;
};

}  // namespace app
