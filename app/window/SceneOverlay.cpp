/*
 * Draws particles and text labels of the world over the scene, in screen space through a Painter.
 * Draw puts down the particles first, then gathers the visible labels, sorts them by depth and
 * draws each on its plate. Labels therefore cover particles, whatever their depths.
 */
#include "app/window/SceneOverlay.h"

#include <algorithm>

#include "app/window/WorldLabels.h"
#include "engine/core/World.h"
#include "engine/ui/RichText.h"
#include "engine/view/Camera.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"

namespace app {

namespace {

engine::Vector2 Project(const engine::Camera& camera, engine::Vector3 world) {
  const engine::Vector3 s = camera.WorldToScreenPoint(world);
  return {s.x, s.y};
}

// Projects the point and another one unit along the camera's up, and measures the gap: screen
// heights of 300 and 348 give 48 pixels per unit.
float PixelsPerUnit(const engine::Camera& camera, engine::Vector3 at) {
  return (Project(camera, at + camera.transform().up()) - Project(camera, at)).magnitude();
}

}  // namespace

void SceneOverlay::Draw(const engine::World& world, const engine::Camera& camera, Painter& painter) {
  DrawParticles(world, camera, painter);
  // The entries hold bare pointers to shapes, so the list is rebuilt on each draw.
  _labels.clear();
  for (const engine::Shape* shape : world.FindObjectsOfType<engine::Shape>())
    if (shape->kind == engine::ShapeKind::Label && shape->isVisible() && shape->displayColor().a > 0.0f)
      _labels.push_back({shape, camera.WorldToScreenPoint(shape->transform().position()).z});
  // Larger depths come first, so nearer labels paint over them; at equal depth the higher
  // sortingOffset ends on top.
  std::stable_sort(_labels.begin(), _labels.end(), [](const Label& a, const Label& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.shape->sortingOffset < b.shape->sortingOffset;
  });
  for (const Label& label : _labels) DrawLabel(*label.shape, camera, painter);
}

void SceneOverlay::DrawLabel(const engine::Shape& shape, const engine::Camera& camera, Painter& painter) {
  const std::optional<WorldLabelBox> box = PlaceWorldLabel(shape, camera, painter.text());
  if (!box) return;
  const engine::Color letters = shape.displayColor();
  const engine::Color plate = PlateColorBehind(letters);
  // The corner radius follows the shorter side, so a 120 by 40 plate gets 12. Multiplying the
  // alphas makes the plate fade with its letters.
  painter.FillRoundedRect(box->plate, std::min(box->plate.width, box->plate.height) * 0.3f,
                          plate.WithAlpha(plate.a * letters.a));
  // The box has no size, so centring places the text around the point itself.
  painter.DrawRichText(engine::RichText::Parse(shape.text), box->pixelSize, {box->centre.x, box->centre.y, 0.0f, 0.0f},
                       engine::TextAlignment::Center, letters);
}

void SceneOverlay::DrawParticles(const engine::World& world, const engine::Camera& camera, Painter& painter) {
  for (const engine::ParticleEffect* effect : world.FindObjectsOfType<engine::ParticleEffect>()) {
    if (!effect->enabled() || effect->particles().empty()) continue;
    // Measured once at the effect's position and shared by its particles, which are still
    // projected one by one.
    const float ppu = PixelsPerUnit(camera, effect->transform().position());
    const engine::Color color = effect->startColor;
    for (const engine::Particle& p : effect->particles()) {
      const float t = std::clamp(p.normalizedAge(), 0.0f, 1.0f);
      // A puff swells and fades as it ages.
      const float radius = p.size * 0.5f * (1.0f + 0.6f * t) * ppu;
      // With size 0.5, t 0.5 and 40 pixels per unit the radius is 13, and a starting alpha of 0.8
      // has dropped to 0.4.
      const float alpha = color.a * (1.0f - t);
      if (radius < 0.5f || alpha <= 0.01f) continue;
      // The rim keeps the colour at zero alpha, so the puff has no hard edge.
      painter.FillSoftDisc(Project(camera, p.position), radius, Lighten(color, 0.2f).WithAlpha(alpha),
                           color.WithAlpha(0.0f));
    }
  }
}

}  // namespace app
