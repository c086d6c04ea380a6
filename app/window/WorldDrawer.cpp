/*
 * Paints the 3D world as flat shapes on a 2D painter, where the order of drawing settles what
 * covers what. Draw finds the camera, the light and the player, sorts the visible shapes into
 * ground, standing shapes and labels, and paints them back to front, with shadows after the ground
 * and particles before the labels. The shape methods project their own corners and shade them by
 * the angle to the light. They read the light direction and the fade from members that Draw sets,
 * so Draw must prepare these first.
 */
#include "app/window/WorldDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/window/WorldLabels.h"
#include "engine/core/World.h"
#include "engine/ui/RichText.h"
#include "engine/view/Camera.h"
#include "engine/view/Light.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"

namespace app {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Shapes whose top is at or below this height are the ground that others stand on.
constexpr float kGroundTop = 0.05f;

// Drops the depth; code that sorts or compares distances reads z from WorldToScreenPoint itself.
Vector2 Project(const engine::Camera& camera, Vector3 world) {
  const Vector3 s = camera.WorldToScreenPoint(world);
  return {s.x, s.y};
}

// A material that fades its surface in and out (bridges) carries the fraction shown.
constexpr const char* kAlphaSlider = "_AlphaSlider";

// The character the player steers, which nothing standing in front may hide.
constexpr const char* kPlayerTag = "Player";
// In world units above the character's position: the point tested for being covered.
constexpr float kChestHeight = 1.0f;
// A shape in front of the character is drawn this opaque, so the character shows through.
constexpr float kSeeThrough = 0.35f;
// On screen, a shape smaller than this (in pixels round its middle) never hides the character.
constexpr float kSmallestScreen = 24.0f;

// The slider scales the colour's own alpha: 0.8 with the slider at 0.5 shows as 0.4. Draw skips a
// shape that ends at zero.
engine::Color ShownColor(const engine::Shape& shape) {
  const engine::Color color = shape.displayColor();
  const std::shared_ptr<engine::Material>& material = shape.sharedMaterial();
  if (!material || !material->HasFloat(kAlphaSlider)) return color;
  return color.WithAlpha(color.a * std::clamp(material->GetFloat(kAlphaSlider), 0.0f, 1.0f));
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// A shape's centre and its half-extent axes in world space.
struct Frame {
  Vector3 centre;
  Vector3 ax, ay, az;  // half extents along the shape's own x, y, z
  // Half extents of the axis-aligned box around it.
  Vector3 reach() const { return Abs(ax) + Abs(ay) + Abs(az); }
};

// The axes carry rotation and scale together. A 2 by 2 by 2 box turned 45 degrees about y has half
// extents of 1 but a reach of about 1.41 in x and z.
Frame FrameOf(const engine::Shape& shape) {
  const engine::Transform& t = shape.transform();
  const engine::Quaternion r = t.rotation();
  // The absolute value keeps the half extents positive under a mirroring scale.
  const Vector3 half = Abs(Vector3::Scale(shape.size, t.lossyScale())) * 0.5f;
  return {t.position(), r * Vector3::right() * half.x, r * Vector3::up() * half.y, r * Vector3::forward() * half.z};
}

// Screen pixels per world unit at a point (the lens of an orthographic camera, the
// distance of a perspective one).
float PixelsPerUnit(const engine::Camera& camera, Vector3 at) {
  // The step goes along the camera's own up, parallel to the picture, so the camera's tilt does
  // not shorten it.
  const Vector2 a = Project(camera, at);
  const Vector2 b = Project(camera, at + camera.transform().up());
  return (b - a).magnitude();
}

}  // namespace

// Expects a unit normal; 1 faces the light squarely, and anything turned away from it gets 0.
float WorldDrawer::Lambert(Vector3 normal) const { return std::max(0.0f, Vector3::Dot(normal, _towardsLight)); }

// An outward normal faces the viewer when it points against the line of sight. Those lines are
// parallel in an orthographic camera and start at the eye in a perspective one. The small margin
// drops faces seen edge-on.
bool WorldDrawer::FacesCamera(Vector3 normal, Vector3 pointOnFace, const engine::Camera& camera) const {
  const engine::Transform& t = camera.transform();
  const Vector3 view = camera.orthographic ? t.forward() : pointOnFace - t.position();
  return Vector3::Dot(normal, view) < -1e-4f;
}

engine::Color WorldDrawer::Background(engine::World& world) {
  const engine::Camera* camera = engine::Camera::main(world);
  return camera ? camera->backgroundColor.WithAlpha(1.0f) : engine::Color::FromBytes(20, 24, 32);
}

void WorldDrawer::Draw(engine::World& world, Painter& painter) {
  engine::Camera* camera = engine::Camera::main(world);
  if (!camera) return;

  if (const engine::Light* light = engine::Light::main(world)) {
    const Vector3 d = light->direction();
    // With no light, or a direction too short to normalise, the last known direction stays in use.
    if (d.sqrMagnitude() > 1e-8f) _towardsLight = (-d).normalized();
  }

  _ground.clear();
  _standing.clear();
  _labels.clear();
  // Must come before the loop, because HidesThePlayer compares each standing shape with what this
  // finds.
  FindThePlayer(world, *camera);
  for (const engine::Shape* shape : world.FindObjectsOfType<engine::Shape>()) {
    if (!shape->isVisible() || ShownColor(*shape).a <= 0.0f) continue;
    const Frame f = FrameOf(*shape);
    const float depth = camera->WorldToScreenPoint(f.centre).z;
    if (shape->kind == engine::ShapeKind::Label) {
      _labels.push_back({shape, depth, 0.0f});
      continue;
    }
    // Only boxes and quads can be ground: a slab centred at height 0 and 0.08 thick tops out at
    // 0.04 and counts, while a cylinder that low still stands.
    const bool flat = shape->kind == engine::ShapeKind::Box || shape->kind == engine::ShapeKind::Quad;
    const float top = f.centre.y + f.reach().y;
    if (flat && top <= kGroundTop)
      _ground.push_back({shape, depth, top});
    else
      _standing.push_back({shape, depth, top, HidesThePlayer(*shape, f.centre, f.reach().magnitude(), depth, *camera)});
  }
  // Larger depth is farther away and goes first; at equal depth the higher sortingOffset is
  // painted later, so it ends up on top.
  const auto farFirst = [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.shape->sortingOffset < b.shape->sortingOffset;
  };
  // Ground layers (sea, sand, grass, paths) overlap wholly, so their height orders them, not their depth.
  std::stable_sort(_ground.begin(), _ground.end(), [&](const Item& a, const Item& b) {
    if (a.top != b.top) return a.top < b.top;
    return farFirst(a, b);
  });
  // A stable sort keeps full ties in the order they were found.
  std::stable_sort(_standing.begin(), _standing.end(), farFirst);
  std::stable_sort(_labels.begin(), _labels.end(), farFirst);

  for (const Item& item : _ground) DrawShape(*item.shape, *camera, painter);
  // All shadows go down before any standing shape, so a shadow darkens the ground but never a
  // neighbour already painted.
  for (const Item& item : _standing) DrawShadow(*item.shape, *camera, painter);
  for (const Item& item : _standing) {
    _fade = item.seeThrough ? kSeeThrough : 1.0f;
    DrawShape(*item.shape, *camera, painter);
  }
  // Ground shapes are drawn through Faded too and do not set the fade, so a leftover value would
  // thin the next frame's ground.
  _fade = 1.0f;
  DrawParticles(world, *camera, painter);
  // Over everything else in the world, so nothing that stands in front hides what they say.
  for (const Item& item : _labels) DrawLabel(*item.shape, *camera, painter);
}

engine::Color WorldDrawer::Faded(engine::Color color) const { return color.WithAlpha(color.a * _fade); }

// Takes the first tagged object that is active and not being destroyed. With none, `_player` stays
// null and the screen position and depth are stale, so check the pointer before reading them.
void WorldDrawer::FindThePlayer(engine::World& world, const engine::Camera& camera) {
  _player = nullptr;
  for (const engine::SceneObject* o : world.FindObjectsWithTag(kPlayerTag)) {
    if (!o->activeInHierarchy() || o->isDestroying()) continue;
    _player = &o->transform();
    const Vector3 chest = _player->position() + Vector3::up() * kChestHeight;
    _playerOnScreen = Project(camera, chest);
    _playerDepth = camera.WorldToScreenPoint(chest).z;
    return;
  }
}

// Treats the shape as a circle on screen. With a reach of 2 at 50 pixels per unit the radius is
// 100, so it hides the character if it is nearer to the camera and its middle is less than 100
// pixels from the chest.
bool WorldDrawer::HidesThePlayer(const engine::Shape& shape, Vector3 centre, float reach, float depth,
                                 const engine::Camera& camera) const {
  if (!_player || depth >= _playerDepth) return false;
  const float radius = reach * PixelsPerUnit(camera, centre);
  if (radius < kSmallestScreen) return false;  // fruit, coins and the like hide nothing
  if ((Project(camera, centre) - _playerOnScreen).magnitude() >= radius) return false;
  // Climbs the whole chain of parents, since a body part may hang several levels below the
  // character.
  for (const engine::Transform* t = &shape.transform(); t; t = t->parent())
    if (t == _player) return false;  // the character's own body
  return true;
}

void WorldDrawer::DrawShape(const engine::Shape& shape, const engine::Camera& camera, Painter& painter) {
  switch (shape.kind) {
    case engine::ShapeKind::Box:
      DrawBox(shape, camera, painter);
      break;
    case engine::ShapeKind::Cylinder:
      DrawCylinder(shape, camera, painter);
      break;
    case engine::ShapeKind::Sphere:
      DrawSphere(shape, camera, painter);
      break;
    case engine::ShapeKind::Quad:
      DrawQuad(shape, camera, painter);
      break;
    case engine::ShapeKind::Label:
      DrawLabel(shape, camera, painter);
      break;
  }
}

void WorldDrawer::DrawBox(const engine::Shape& shape, const engine::Camera& camera, Painter& painter) {
  const Frame f = FrameOf(shape);
  const engine::Color base = Faded(ShownColor(shape));
  struct Face {
    Vector3 n, u, v;
  };
  // Each face is the way out to its middle and its two half edges, so the corners are the middle
  // plus or minus u and v.
  const Face faces[] = {{f.ay, f.ax, f.az},  {-f.ay, f.ax, f.az}, {f.ax, f.ay, f.az},
                        {-f.ax, f.ay, f.az}, {f.az, f.ax, f.ay},  {-f.az, f.ax, f.ay}};
  // The faces need no sorting: a box is convex, so those turned to the camera do not overlap on
  // screen.
  for (const Face& face : faces) {
    const Vector3 centre = f.centre + face.n;
    // A box with no thickness has a zero vector here, which cannot be normalised; up stands in for
    // it.
    const Vector3 normal = face.n.sqrMagnitude() > 1e-12f ? face.n.normalized() : Vector3::up();
    if (!FacesCamera(normal, centre, camera)) continue;
    // The corners run round the edge in order, so the outline does not cross itself.
    const Vector2 quad[] = {Project(camera, centre - face.u - face.v), Project(camera, centre + face.u - face.v),
                            Project(camera, centre + face.u + face.v), Project(camera, centre - face.u + face.v)};
    // A normal within about 53 degrees of upright counts as a top and is lightened by 0.06 to
    // 0.18; other faces are shaded to between 0.58 and 0.92.
    const float light = Lambert(normal);
    // Tops catch the sun; sides fall off with the angle to it, so the prism reads as solid.
    const engine::Color color =
        normal.y > 0.6f ? Lighten(base, 0.06f + 0.12f * light) : Shade(base, 0.58f + 0.34f * light);
    painter.FillPolygon(quad, color);
    painter.OutlinePolygon(quad, Shade(color, 0.8f).WithAlpha(color.a * 0.5f));
  }
}

// Approximates the round side by 32 flat strips, then closes it with one cap drawn from the same
// rim points.
void WorldDrawer::DrawCylinder(const engine::Shape& shape, const engine::Camera& camera, Painter& painter) {
  const Frame f = FrameOf(shape);
  const engine::Color base = Faded(ShownColor(shape));
  constexpr int kSegments = 32;
  Vector2 top[kSegments];
  Vector2 bottom[kSegments];
  Vector3 radial[kSegments];
  for (int i = 0; i < kSegments; ++i) {
    const float a = kTau * static_cast<float>(i) / kSegments;
    // The two half extents may differ, which makes the section an ellipse.
    radial[i] = f.ax * std::cos(a) + f.az * std::sin(a);
    top[i] = Project(camera, f.centre + f.ay + radial[i]);
    bottom[i] = Project(camera, f.centre - f.ay + radial[i]);
  }
  for (int i = 0; i < kSegments; ++i) {
    const int j = (i + 1) % kSegments;
    const Vector3 mid = radial[i] + radial[j];
    // Neighbouring radii cancel out only when the section has no size, and then there is no normal
    // to take.
    if (mid.sqrMagnitude() < 1e-12f) continue;
    const Vector3 normal = mid.normalized();
    // Half the sum of the two radii is the middle of the strip, halfway up the side.
    if (!FacesCamera(normal, f.centre + mid * 0.5f, camera)) continue;
    const Vector2 quad[] = {bottom[i], bottom[j], top[j], top[i]};
    painter.FillPolygon(quad, Shade(base, 0.55f + 0.4f * Lambert(normal)));
  }
  // Both caps cannot face the camera at once, so one test on the top picks the rim, the normal and
  // the shading together.
  const Vector3 up = f.ay.sqrMagnitude() > 1e-12f ? f.ay.normalized() : Vector3::up();
  const bool topShows = FacesCamera(up, f.centre + f.ay, camera);
  const Vector3 capNormal = topShows ? up : -up;
  const engine::Color cap =
      topShows ? Lighten(base, 0.06f + 0.12f * Lambert(capNormal)) : Shade(base, 0.58f + 0.34f * Lambert(capNormal));
  const Vector2* rim = topShows ? top : bottom;
  painter.FillPolygon(std::span<const Vector2>(rim, kSegments), cap);
  painter.OutlinePolygon(std::span<const Vector2>(rim, kSegments), Shade(cap, 0.8f).WithAlpha(cap.a * 0.5f));
}

void WorldDrawer::DrawSphere(const engine::Shape& shape, const engine::Camera& camera, Painter& painter) {
  const engine::Transform& t = shape.transform();
  const Vector3 scale = Abs(t.lossyScale());
  // The size's x is the diameter and the largest scale wins, so the ball stays round: size 1 with
  // scale (1, 2, 1) has radius 1.
  const float radius = std::fabs(shape.size.x) * std::max({scale.x, scale.y, scale.z}) * 0.5f;
  const Vector3 centre = t.position();
  const Vector2 c = Project(camera, centre);
  const float pixels = radius * PixelsPerUnit(camera, centre);
  // Under half a pixel there is nothing worth drawing.
  if (pixels < 0.5f) return;
  const engine::Color base = Faded(ShownColor(shape));
  // The brightest point sits towards the light, as on a lit ball.
  const Vector2 towards = Project(camera, centre + _towardsLight * radius) - c;
  // Less than halfway to the lit side, which keeps the fan's centre well inside the rim.
  const Vector2 highlight = c + towards * 0.45f;
  std::vector<Vector2> rim;
  // About one rim point per pixel of radius: a ball of 40 pixels gets 40, a tiny one 16 and a huge
  // one no more than 64.
  const int n = std::clamp(static_cast<int>(pixels), 16, 64);
  for (int i = 0; i < n; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(n);
    rim.push_back({c.x + pixels * std::cos(a), c.y + pixels * std::sin(a)});
  }
  painter.FillFan(highlight, rim, Lighten(base, 0.3f), Shade(base, 0.62f));
}

// The quad lies in the shape's own x and y. It has no facing test and no shading, so it shows the
// same colour from either side.
void WorldDrawer::DrawQuad(const engine::Shape& shape, const engine::Camera& camera, Painter& painter) {
  const Frame f = FrameOf(shape);
  const Vector2 quad[] = {Project(camera, f.centre - f.ax - f.ay), Project(camera, f.centre + f.ax - f.ay),
                          Project(camera, f.centre + f.ax + f.ay), Project(camera, f.centre - f.ax + f.ay)};
  painter.FillPolygon(quad, Faded(ShownColor(shape)));
}

// The colour comes from ShownColor without the see-through fade, so a label in front of the
// character stays fully readable.
void WorldDrawer::DrawLabel(const engine::Shape& shape, const engine::Camera& camera, Painter& painter) {
  const std::optional<WorldLabelBox> box = PlaceWorldLabel(shape, camera, painter.text());
  if (!box) return;
  const engine::Color letters = ShownColor(shape);
  const engine::Color plate = PlateColorBehind(letters);
  // Corners round by 30% of the shorter side, 12 pixels on a 200 by 40 plate; the plate takes on
  // the letters' alpha so both fade together.
  painter.FillRoundedRect(box->plate, std::min(box->plate.width, box->plate.height) * 0.3f,
                          plate.WithAlpha(plate.a * letters.a));
  painter.DrawRichText(engine::RichText::Parse(shape.text), box->pixelSize, {box->centre.x, box->centre.y, 0.0f, 0.0f},
                       engine::TextAlignment::Center, letters);
}

void WorldDrawer::DrawShadow(const engine::Shape& shape, const engine::Camera& camera, Painter& painter) {
  if (shape.kind == engine::ShapeKind::Label || shape.kind == engine::ShapeKind::Quad) return;
  Frame f = FrameOf(shape);
  Vector3 reach = f.reach();
  if (shape.kind == engine::ShapeKind::Sphere) {
    // A ball is round whatever its scale, so its largest reach serves for all three axes.
    const float r = std::max({reach.x, reach.y, reach.z});
    reach = {r, r, r};
  }
  const float bottom = f.centre.y - reach.y;
  if (bottom < -0.5f) return;  // sunk into the ground: nothing to cast onto
  const float height = std::max(0.0f, bottom);
  // Higher things cast a wider, fainter shadow.
  const float alpha = 0.34f / (1.0f + 0.3f * height);
  // Resting on the ground gives alpha 0.34 and spread 1.12; at height 2 they become about 0.21 and
  // 1.22.
  const float spread = 1.12f + 0.05f * height;
  const float shadowY = 0.01f;
  const Vector3 onGround{f.centre.x, shadowY, f.centre.z};
  const Vector2 centre = Project(camera, onGround);
  // The reaches along world x and z become screen vectors from the shadow's middle, so the ellipse
  // flattens with the camera's tilt.
  const Vector2 u = Project(camera, onGround + Vector3(reach.x * spread, 0.0f, 0.0f)) - centre;
  const Vector2 v = Project(camera, onGround + Vector3(0.0f, 0.0f, reach.z * spread)) - centre;
  // Scaled by the shape's own alpha, so a bridge fading out takes its shadow with it.
  painter.FillSoftShadow(centre, u, v, alpha * ShownColor(shape).a);
}

void WorldDrawer::DrawParticles(engine::World& world, const engine::Camera& camera, Painter& painter) {
  for (const engine::ParticleEffect* effect : world.FindObjectsOfType<engine::ParticleEffect>()) {
    if (!effect->enabled() || effect->particles().empty()) continue;
    // One scale, taken at the effect's own position, serves all its particles.
    const float ppu = PixelsPerUnit(camera, effect->transform().position());
    const engine::Color color = effect->startColor;
    for (const engine::Particle& p : effect->particles()) {
      const float t = std::clamp(p.normalizedAge(), 0.0f, 1.0f);
      // A puff swells and fades as it ages.
      const float radius = p.size * 0.5f * (1.0f + 0.6f * t) * ppu;
      // Halfway through its life a puff has 1.3 times its first radius and half its alpha; at the
      // end it reaches 1.6 times and nothing.
      const float alpha = color.a * (1.0f - t);
      if (radius < 0.5f || alpha <= 0.01f) continue;
      painter.FillSoftDisc(Project(camera, p.position), radius, Lighten(color, 0.2f).WithAlpha(alpha),
                           color.WithAlpha(0.0f));
    }
  }
}

}  // namespace app
