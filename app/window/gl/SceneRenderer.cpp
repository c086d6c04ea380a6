/*
 * Turns the visible shapes of a world into instanced draws for one camera. Draw picks the light,
 * then Collect sorts the shapes into lists by how they must be drawn, and Lay packs the lists into
 * one instance array with runs of equal mesh. That array is uploaded once, and the shadow pass and
 * the lit passes both draw from it, so the runs hold good only until the next Collect. Init must
 * have succeeded before Draw, with the same GL context current.
 */
#include "app/window/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/window/gl/SceneShaders.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/view/Camera.h"
#include "engine/view/Light.h"
#include "engine/view/Shape.h"

namespace app {

namespace {

using engine::Vector2;
using engine::Vector3;

// Shapes whose top is at or below this height are the ground that others stand on.
constexpr float kGroundTop = 0.05f;
// A material that fades its surface in and out (bridges) carries the fraction shown.
constexpr const char* kAlphaSlider = "_AlphaSlider";
// The character the player steers, which nothing standing in front may hide.
constexpr const char* kPlayerTag = "Player";
constexpr float kChestHeight = 1.0f;
// The tutorial's arrow in the world points the way over everything else.
constexpr const char* kTutorialArrow = "TutorialArrow";
// On screen, a shape smaller than this (in pixels round its middle) never hides the character.
constexpr float kSmallestScreen = 24.0f;
constexpr int kShadowMapSize = 1024;
// How far (world units) a shadow reaches from what casts it, so casters just off the screen still cast.
constexpr float kShadowReach = 8.0f;
// How much of the light the shade under a shape takes away, and what the sky gives everywhere.
constexpr float kAmbient = 0.58f;
// Scaled by the light's intensity and added to the ambient: under a white light of intensity 1 a
// surface facing it gets 0.58 + 0.5 = 1.08 times its colour, and in full shadow 0.58.
constexpr float kDiffuse = 0.5f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The slider, held to 0..1, scales the alpha: alpha 0.8 with slider 0.5 shows at 0.4.
engine::Color ShownColor(const engine::Shape& shape) {
  const engine::Color color = shape.displayColor();
  const std::shared_ptr<engine::Material>& material = shape.sharedMaterial();
  if (!material || !material->HasFloat(kAlphaSlider)) return color;
  return color.WithAlpha(color.a * std::clamp(material->GetFloat(kAlphaSlider), 0.0f, 1.0f));
}

// A shape's centre and its full extent axes in world space (the unit mesh's x, y, z).
struct Frame {
  Vector3 centre;
  Vector3 ax, ay, az;
  // Half the size of the world-aligned box round the turned shape. A 2 by 2 square turned 45
  // degrees has axes of about (1.41, 1.41) and (-1.41, 1.41), so it reaches 1.41 each way instead
  // of 1.
  Vector3 reach() const { return (Abs(ax) + Abs(ay) + Abs(az)) * 0.5f; }
};

Frame FrameOf(const engine::Shape& shape) {
  const engine::Transform& t = shape.transform();
  const engine::Quaternion r = t.rotation();
  if (shape.kind == engine::ShapeKind::Sphere) {
    const Vector3 scale = Abs(t.lossyScale());
    // The largest scale keeps a sphere round: size 1 with scale (1, 3, 2) is 3 across.
    const float d = std::fabs(shape.size.x) * std::max({scale.x, scale.y, scale.z});
    return {t.position(), r * Vector3::right() * d, r * Vector3::up() * d, r * Vector3::forward() * d};
  }
  const Vector3 full = Abs(Vector3::Scale(shape.size, t.lossyScale()));
  return {t.position(), r * Vector3::right() * full.x, r * Vector3::up() * full.y, r * Vector3::forward() * full.z};
}

MeshKind MeshOf(engine::ShapeKind kind) {
  switch (kind) {
    case engine::ShapeKind::Cylinder:
      return MeshKind::Cylinder;
    case engine::ShapeKind::Sphere:
      return MeshKind::Sphere;
    case engine::ShapeKind::Quad:
      return MeshKind::Quad;
    default:
      return MeshKind::Box;
  }
}

// Steps one world unit along the camera's up axis, which keeps the point's depth, so under
// perspective the result holds only for that depth.
float PixelsPerUnit(const engine::Camera& camera, Vector3 at) {
  const Vector3 a = camera.WorldToScreenPoint(at);
  const Vector3 b = camera.WorldToScreenPoint(at + camera.transform().up());
  return Vector2(b.x - a.x, b.y - a.y).magnitude();
}

Mat4 CameraViewProjection(const engine::Camera& camera) {
  const engine::Transform& t = camera.transform();
  const Mat4 view = Mat4::Frame(t.position(), t.right(), t.up(), t.forward());
  // The far plane is held beyond the near one, or the divisions by f - n below could be by zero.
  const float n = camera.nearClipPlane, f = std::max(camera.farClipPlane, camera.nearClipPlane + 1e-3f);
  Mat4 p;
  if (camera.orthographic) {
    const float hy = std::max(camera.orthographicSize, 1e-6f), hx = hy * camera.aspect();
    p.at(0, 0) = 1.0f / hx;
    p.at(1, 1) = 1.0f / hy;
    p.at(2, 2) = 2.0f / (f - n);
    p.at(2, 3) = -(f + n) / (f - n);
    p.at(3, 3) = 1.0f;
  } else {
    const float ty = std::tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad), tx = ty * camera.aspect();
    p.at(0, 0) = 1.0f / tx;
    p.at(1, 1) = 1.0f / ty;
    p.at(2, 2) = (f + n) / (f - n);
    // With w taken from the view depth, the near plane lands on -1 and the far plane on 1: at
    // depth n, ((f + n) * n - 2fn) / (f - n) is -n, and divided by w = n that is -1.
    p.at(2, 3) = -2.0f * f * n / (f - n);
    p.at(3, 2) = 1.0f;
  }
  return p * view;
}

// Column by column, as the vertex shaders read it: attributes 2 to 5 are the three axes and the
// centre.
void Model(const Frame& f, float (&out)[16]) {
  const Vector3 columns[] = {f.ax, f.ay, f.az, f.centre};
  for (int c = 0; c < 4; ++c) {
    out[c * 4 + 0] = columns[c].x;
    out[c * 4 + 1] = columns[c].y;
    out[c * 4 + 2] = columns[c].z;
    out[c * 4 + 3] = c == 3 ? 1.0f : 0.0f;
  }
}

}  // namespace

// Names are still 0 where Init did not get that far, so a half-built renderer can be destroyed.
// The context must still be current.
SceneRenderer::~SceneRenderer() {
  if (_vao) glDeleteVertexArrays(1, &_vao);
  if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
  if (_shadowFramebuffer) glDeleteFramebuffers(1, &_shadowFramebuffer);
  if (_shadowMap) glDeleteTextures(1, &_shadowMap);
}

bool SceneRenderer::Init(std::string& error) {
  // GLSL ES wants the version on the very first line, so the define can only be put in after it.
  const std::string solid = std::string("#version 300 es\n") + scene_shaders::kLitFragmentBody;
  const std::string seeThrough =
      std::string("#version 300 es\n#define SEE_THROUGH\n") + scene_shaders::kLitFragmentBody;
  if (!_lit.Build(scene_shaders::kLitVertex, solid.c_str(), error)) return false;
  if (!_litSeeThrough.Build(scene_shaders::kLitVertex, seeThrough.c_str(), error)) return false;
  if (!_depth.Build(scene_shaders::kDepthVertex, scene_shaders::kDepthFragment, error)) return false;
  _meshes.Init();
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_instanceBuffer);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _meshes.vertexBuffer());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  // The vertex array records the index buffer bound while it is bound itself, so this must stay
  // between its bind and unbind.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _meshes.indexBuffer());
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // Four model columns and the colour, stepping once per instance. Their pointers are left to
  // PointInstancesAt, as they change with the run.
  for (GLuint k = 2; k <= 6; ++k) {
    glEnableVertexAttribArray(k);
    glVertexAttribDivisor(k, 1);
  }
  glBindVertexArray(0);

  glGenTextures(1, &_shadowMap);
  glBindTexture(GL_TEXTURE_2D, _shadowMap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a shadow sampler return the outcome of the depth comparison, 1 where the tested depth is
  // no farther than the stored one, instead of the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &_shadowFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
  const GLenum none = GL_NONE;
  // The framebuffer has depth only, so colour reads and writes are turned off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    error = "cannot make the shadow map";
    return false;
  }
  return true;
}

// Takes the first player object that is active and not being destroyed. With none the list stays
// empty and nothing is faded.
void SceneRenderer::FindWhatMustShow(const engine::World& world, const engine::Camera& camera) {
  _inSight.clear();
  const auto keep = [&](const engine::SceneObject& o, float height) {
    const Vector3 at = camera.WorldToScreenPoint(o.transform().position() + Vector3::up() * height);
    _inSight.push_back({&o.transform(), {at.x, at.y}, at.z});
  };
  for (const engine::SceneObject* o : world.FindObjectsWithTag(kPlayerTag))
    if (o->activeInHierarchy() && !o->isDestroying()) {
      keep(*o, kChestHeight);
      break;
    }
}

// A shape hides the character when it is nearer the camera and the character's point falls inside
// its screen circle: with radius 50, a point 30 pixels from the middle is hidden, one 50 away is
// not. Parts of the character itself never count.
bool SceneRenderer::HidesWhatMustShow(const engine::Shape& shape, Vector3 screen, float radius) const {
  if (radius < kSmallestScreen) return false;  // fruit, coins and the like hide nothing
  for (const InSight& thing : _inSight) {
    if (screen.z >= thing.depth || (Vector2(screen.x, screen.y) - thing.onScreen).magnitude() >= radius) continue;
    bool own = false;  // the character's own body, the arrow's own parts
    for (const engine::Transform* t = &shape.transform(); t && !own; t = t->parent()) own = t == thing.root;
    if (!own) return true;
  }
  return false;
}

void SceneRenderer::Collect(const engine::World& world, const engine::Camera& camera) {
  _ground.clear();
  _groundOver.clear();
  _standing.clear();
  _seeThrough.clear();
  _onTop.clear();
  _castingOnly.clear();
  FindWhatMustShow(world, camera);
  const engine::SceneObject* arrow = world.Find(kTutorialArrow);
  const engine::Transform* arrowRoot = arrow ? &arrow->transform() : nullptr;
  const float width = static_cast<float>(camera.pixelWidth()), height = static_cast<float>(camera.pixelHeight());
  const float orthographicScale = PixelsPerUnit(camera, camera.transform().position());
  for (const engine::Shape* shape : world.FindObjectsOfType<engine::Shape>()) {
    if (shape->kind == engine::ShapeKind::Label || !shape->isVisible()) continue;
    engine::Color color = ShownColor(*shape);
    if (color.a <= 0.0f) continue;
    const Frame f = FrameOf(*shape);
    const Vector3 screen = camera.WorldToScreenPoint(f.centre);
    const float reach = f.reach().magnitude();
    const float pixelsPerUnit = camera.orthographic ? orthographicScale : PixelsPerUnit(camera, f.centre);
    const float radius = reach * pixelsPerUnit;
    // Off the screen it is left out, unless its shadow may reach into the view.
    const auto within = [&](float margin) {
      // The margin widens the screen on all sides and, turned back into world units, the depth
      // too. At 40 pixels per unit a shape reaching 1 unit has radius 40; the shadow test below
      // widens that to 40 + 8 * 40 = 360.
      return screen.x + margin >= 0.0f && screen.x - margin <= width && screen.y + margin >= 0.0f &&
             screen.y - margin <= height && screen.z + reach + margin / pixelsPerUnit > 0.0f;
    };
    const bool onScreen = within(radius);
    const bool flat = shape->kind == engine::ShapeKind::Box || shape->kind == engine::ShapeKind::Quad;
    const float top = f.centre.y + f.reach().y;
    const bool ground = flat && top <= kGroundTop;
    // Ground goes as soon as it is off the screen, since it never casts.
    if (!onScreen && (ground || !within(radius + kShadowReach * pixelsPerUnit))) continue;
    Item item{MeshOf(shape->kind), {}, screen.z, top};
    // Lowering the alpha is also what moves the shape from the standing list to the see-through
    // one below, which is blended and writes no depth in the lit pass.
    if (!ground && onScreen && HidesWhatMustShow(*shape, screen, radius))
      color = color.WithAlpha(color.a * kSeeThrough);
    Model(f, item.instance.model);
    const float rgba[] = {color.r, color.g, color.b, color.a};
    std::copy(std::begin(rgba), std::end(rgba), item.instance.color);
    bool pointer = false;
    // A shape belongs to the arrow when the arrow is the shape's own object or one of its
    // ancestors.
    for (const engine::Transform* t = &shape->transform(); t && arrowRoot && !pointer; t = t->parent())
      pointer = t == arrowRoot;
    if (!onScreen)
      _castingOnly.push_back(item);
    else if (pointer)
      _onTop.push_back(item);
    else if (ground)
      (color.a < 0.999f ? _groundOver : _ground).push_back(item);
    else
      (color.a < 0.999f ? _seeThrough : _standing).push_back(item);
  }
  // The ground's layers overlap wholly: the higher covers the lower, whatever the depth says.
  std::stable_sort(_ground.begin(), _ground.end(), [](const Item& a, const Item& b) { return a.top > b.top; });
  std::stable_sort(_groundOver.begin(), _groundOver.end(), [](const Item& a, const Item& b) { return a.top < b.top; });
  // By mesh for instancing, near first within each: what stands behind fails the depth test unshaded.
  std::stable_sort(_standing.begin(), _standing.end(), [](const Item& a, const Item& b) {
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    return a.depth < b.depth;
  });
  std::stable_sort(_seeThrough.begin(), _seeThrough.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });
  // Emptied once, before the first Lay: the six lists lie end to end in this array, and the runs
  // index into the whole of it.
  _instances.clear();
  Lay(_ground, _groundRuns);
  Lay(_groundOver, _groundOverRuns);
  Lay(_standing, _standingRuns);
  Lay(_seeThrough, _seeThroughRuns);
  Lay(_onTop, _onTopRuns);
  Lay(_castingOnly, _castingOnlyRuns);
}

// Only neighbours of the same mesh share a run, so the order of the items is kept. With 10
// instances laid already, box, box, sphere, box gives the runs (box, 10, 2), (sphere, 12, 1) and
// (box, 13, 1).
void SceneRenderer::Lay(const std::vector<Item>& items, std::vector<Run>& runs) {
  runs.clear();
  for (const Item& item : items) {
    const auto at = static_cast<GLsizei>(_instances.size());
    _instances.push_back(item.instance);
    if (!runs.empty() && runs.back().mesh == item.mesh)
      ++runs.back().count;
    else
      runs.push_back({item.mesh, at, 1});
  }
}

// OpenGL ES 3.0 cannot start an instanced draw at a later instance, so the attributes are moved
// instead. An Instance is 20 floats, 80 bytes: run start 12 begins at byte 960, its colour at
// 1024. The vertex array and the instance buffer must both be bound, as the pointers take the
// buffer bound at the call.
void SceneRenderer::PointInstancesAt(GLsizei first) const {
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const size_t base = static_cast<size_t>(first) * sizeof(Instance);
  for (GLuint k = 0; k < 4; ++k)
    glVertexAttribPointer(2 + k, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + k * 4 * sizeof(float)));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, color)));
}

// Draws with whatever program, depth and blend state the caller has set.
void SceneRenderer::DrawRuns(const std::vector<Run>& runs, GLint backFaces) const {
  for (const Run& run : runs) {
    // Blended twice, a see-through box would look twice as solid: only its near side shows.
    if (backFaces >= 0) glUniform1f(backFaces, run.mesh == MeshKind::Quad ? 1.0f : 0.0f);
    PointInstancesAt(run.first);
    const Meshes::Range range = _meshes.range(run.mesh);
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<size_t>(range.first) * sizeof(uint32_t)), run.count);
  }
}

Mat4 SceneRenderer::LightViewProjection(const engine::Camera& camera) const {
  // Around the ground the camera sees: where its corner rays meet the ground.
  Vector3 points[4];
  int hits = 0;
  const Vector2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const Vector2& c : corners) {
    const engine::Ray ray = camera.ViewportPointToRay(c);
    const Vector3 d = ray.direction;
    // Solves origin.y + t * d.y = 0: from 10 up with d.y = -0.5, t is 20. Rays that are level or
    // rise never reach the ground ahead and are not counted.
    if (d.y < -1e-3f) points[hits++] = ray.origin + d * (-ray.origin.y / d.y);
  }
  Vector3 centre = camera.transform().position();
  centre.y = 0.0f;
  float radius = 30.0f;
  // If a corner looks at or above the horizon, the fallback of 30 units round the camera's place
  // on the ground stays.
  if (hits == 4) {
    centre = (points[0] + points[1] + points[2] + points[3]) * 0.25f;
    radius = 0.0f;
    for (const Vector3& p : points) radius = std::max(radius, (p - centre).magnitude());
    // A margin of 4 units, and a cap because the map's 1024 texels are spread over twice the
    // radius.
    radius = std::min(radius + 4.0f, 120.0f);
  }
  const Vector3 forward = -_towardsLight;
  Vector3 right = Vector3::Cross(Vector3::up(), forward);
  // With the light straight overhead the cross product vanishes, and another axis has to stand in.
  if (right.sqrMagnitude() < 1e-6f) right = Vector3::right();
  right = right.normalized();
  const Vector3 up = Vector3::Cross(forward, right).normalized();
  // Snapped to whole texels, so a moving view leaves the shadows' edges still.
  const float texel = 2.0f * radius / static_cast<float>(kShadowMapSize);
  // With radius 32 a texel is 64 / 1024 = 0.0625 units, so 10.07 becomes 161 texels, 10.0625. The
  // grid stays put only while the radius does.
  const float u = std::floor(Vector3::Dot(centre, right) / texel) * texel;
  const float v = std::floor(Vector3::Dot(centre, up) / texel) * texel;
  const float w = Vector3::Dot(centre, forward);
  const Vector3 snapped = right * u + up * v + forward * w;
  constexpr float kDepthReach = 80.0f;
  // The scaled axes bring the radius sideways, and 80 units either way along the light, to the
  // range -1 to 1.
  return Mat4::Frame(snapped, right * (1.0f / radius), up * (1.0f / radius), forward * (1.0f / kDepthReach));
}

// Puts back the framebuffer and viewport it found, since Draw may be aimed at a picture as well as
// the window. The scissor is switched on at the end whatever it was before, which suits a caller
// that has set one, as DrawSceneFrame does.
void SceneRenderer::DrawShadowMap(const Mat4& lightViewProjection) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // Left on, the game area's scissor would cut the clear and the casters in the shadow map.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths a little away from the light, so that lit surfaces do not speckle
  // themselves with shadow.
  glPolygonOffset(1.5f, 2.0f);
  glUseProgram(_depth.id());
  glUniformMatrix4fv(_depth.Uniform("uLightViewProjection"), 1, GL_FALSE, lightViewProjection.m.data());
  // Everything that stands casts, the faded too.
  DrawRuns(_standingRuns);
  DrawRuns(_seeThroughRuns);
  DrawRuns(_onTopRuns);
  DrawRuns(_castingOnlyRuns);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glEnable(GL_SCISSOR_TEST);
}

void SceneRenderer::SetUp(const ShaderProgram& program, const engine::Camera& camera, const Mat4& light,
                          bool castShadows) const {
  // glUniform calls reach the program in use, so this comes before them.
  glUseProgram(program.id());
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, CameraViewProjection(camera).m.data());
  glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE, light.m.data());
  glUniform1f(program.Uniform("uShadowTexel"), 1.0f / kShadowMapSize);
  // At 0 the shader ignores the map, which then still holds an earlier frame's depths or none.
  glUniform1f(program.Uniform("uShadowStrength"), castShadows ? 1.0f : 0.0f);
  glUniform3f(program.Uniform("uTowardsLight"), _towardsLight.x, _towardsLight.y, _towardsLight.z);
  const float strength = kDiffuse * _lightIntensity;
  glUniform3f(program.Uniform("uLightColor"), _lightColor.r * strength, _lightColor.g * strength,
              _lightColor.b * strength);
  glUniform3f(program.Uniform("uAmbient"), kAmbient, kAmbient, kAmbient);
  const engine::Transform& eye = camera.transform();
  glUniform3f(program.Uniform("uEye"), eye.position().x, eye.position().y, eye.position().z);
  glUniform3f(program.Uniform("uViewDirection"), eye.forward().x, eye.forward().y, eye.forward().z);
  glUniform1f(program.Uniform("uOrthographic"), camera.orthographic ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _shadowMap);
  glUniform1i(program.Uniform("uShadowMap"), 0);
}

void SceneRenderer::Draw(const engine::World& world, const engine::Camera& camera) {
  _shadows = true;
  // The first enabled directional light wins and ends the search; without one the last enabled
  // light counts. With no enabled light the direction, colour and intensity of the previous frame
  // stay, while shadows are on again.
  for (const engine::Light* light : world.FindObjectsOfType<engine::Light>()) {
    if (!light->enabled()) continue;
    const Vector3 d = light->direction();
    if (d.sqrMagnitude() > 1e-8f) _towardsLight = (-d).normalized();
    _lightColor = light->color;
    _lightIntensity = light->intensity;
    _shadows = light->shadows;
    if (light->type == engine::LightType::Directional) break;
  }
  Collect(world, camera);
  if (_instances.empty()) return;

  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)), _instances.data(),
               GL_STREAM_DRAW);
  const Mat4 light = LightViewProjection(camera);
  const bool castShadows =
      _shadows && !(_standingRuns.empty() && _seeThroughRuns.empty() && _onTopRuns.empty() && _castingOnlyRuns.empty());
  if (castShadows) DrawShadowMap(light);

  // The opaque program is set up last so that it is the one in use for the standing and ground
  // draws below.
  for (const ShaderProgram* program : {&_litSeeThrough, &_lit}) SetUp(*program, camera, light, castShadows);
  // Both sides are drawn because a quad may be seen from behind; the fragment shader turns the
  // normal.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors to keep an opaque target opaque: 0.3 over 1 gives 0.3 + 0.7 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  // What stands first, then the solid ground layers under it, the highest first: each
  // pixel takes the first that covers it (the stencil marks it) and is shaded once, and
  // none where something stands in front. Translucent layers then lie over them, lowest first.
  glDepthFunc(GL_LESS);
  DrawRuns(_standingRuns);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  // Passes only where no ground layer has been drawn yet, so it relies on the stencil having been
  // cleared to 0 for this frame.
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  DrawRuns(_groundRuns);
  glDisable(GL_STENCIL_TEST);
  DrawRuns(_groundOverRuns);
  // See-through things far first, over what is behind them, leaving the depth for what is.
  glDepthMask(GL_FALSE);
  glUseProgram(_litSeeThrough.id());
  DrawRuns(_seeThroughRuns, _litSeeThrough.Uniform("uBackFaces"));
  // On again before the clear below, because clearing depth obeys this mask.
  glDepthMask(GL_TRUE);
  // The tutorial's arrow over the scene it points into (the frame's scissor keeps the clear to the game area).
  if (!_onTopRuns.empty()) {
    // With the old depths gone the scene cannot cover the arrow, while its own parts still sort by
    // depth among themselves.
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(_lit.id());
    DrawRuns(_onTopRuns);
  }
  // Unbound so that a later index buffer bind elsewhere does not change this vertex array.
  glBindVertexArray(0);
}

}  // namespace app
