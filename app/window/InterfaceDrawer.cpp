/*
 * Turns the world's canvases into Painter calls. Draw first gathers the tints of enabled buttons,
 * then walks the canvases in order and hands each image or label to its own method, and ends with
 * slider fills that have no graphic. Images without a sprite, and filled ones, are cut as
 * triangles in a unit square and then stretched onto the element's four on-screen corners; other
 * sprites and labels use the upright box spanned by two opposite corners. An element with no
 * screen corners is skipped.
 */
#include "app/window/InterfaceDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Corners come bottom-left, top-left, top-right, bottom-right, so u runs from c[0] to c[3] along
// the bottom and from c[1] to c[2] along the top, and v blends between the two. This keeps a fill
// inside a turned or slanted element.
Vector2 Bilinear(const std::array<Vector2, 4>& c, Vector2 uv) {
  const Vector2 bottom = Vector2::LerpUnclamped(c[0], c[3], uv.x);
  const Vector2 top = Vector2::LerpUnclamped(c[1], c[2], uv.x);
  return Vector2::LerpUnclamped(bottom, top, uv.y);
}

// Where a ray from a point inside the unit square leaves it.
Vector2 ExitPoint(Vector2 from, float angleDegrees) {
  const Vector2 d{std::cos(angleDegrees * kDegrees), std::sin(angleDegrees * kDegrees)};
  // 4 is longer than any way through the unit square (at most about 1.41), so the nearest side
  // below decides. From (0.5, 0.5) at 0 degrees t becomes 0.5 and the ray ends at (1, 0.5).
  float t = 4.0f;
  // The thresholds drop the rounding leftover of a sine or cosine that should be zero. Without
  // them a ray along the side its start lies on could get t = 0 and collapse onto the start.
  if (d.x > 1e-6f) t = std::min(t, (1.0f - from.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1.0f - from.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
  return from + d * t;
}

// Two triangles sharing the diagonal from (u0, v0) to (u1, v1).
void AddQuad(std::vector<Vector2>& out, float u0, float v0, float u1, float v1) {
  out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

std::vector<Vector2> InterfaceDrawer::FilledTriangles(const engine::Image& image) {
  std::vector<Vector2> out;
  const float amount = image.type == engine::ImageType::Filled ? image.fillAmount() : 1.0f;
  // An empty list makes Painter::FillTriangles draw nothing.
  if (amount <= 0.0f) return out;
  using engine::FillMethod;
  using engine::FillOrigin;
  const FillOrigin origin = image.fillOrigin;
  // A full radial fill ends here too, so the sweep below only handles amounts between 0 and 1.
  if (image.type != engine::ImageType::Filled || amount >= 1.0f) {
    AddQuad(out, 0.0f, 0.0f, 1.0f, 1.0f);
    return out;
  }
  if (image.fillMethod == FillMethod::Horizontal) {
    // Every origin but Right fills from the left: 0.25 covers u from 0.75 to 1 for Right, and from
    // 0 to 0.25 otherwise.
    if (origin == FillOrigin::Right)
      AddQuad(out, 1.0f - amount, 0.0f, 1.0f, 1.0f);
    else
      AddQuad(out, 0.0f, 0.0f, amount, 1.0f);
    return out;
  }
  if (image.fillMethod == FillMethod::Vertical) {
    if (origin == FillOrigin::Top)
      AddQuad(out, 0.0f, 1.0f - amount, 1.0f, 1.0f);
    else
      AddQuad(out, 0.0f, 0.0f, 1.0f, amount);
    return out;
  }

  // Radial fills sweep about a centre: the middle (360), the middle of the origin
  // side (180) or a corner (90). startCw is where a clockwise sweep begins.
  Vector2 centre{0.5f, 0.5f};
  float span = 360.0f;
  // Angles are degrees counter-clockwise from the u axis, so 90 points up and a clockwise sweep
  // lowers the angle.
  float startCw = 90.0f;
  if (image.fillMethod == FillMethod::Radial360) {
    switch (origin) {
      case FillOrigin::Bottom:
        startCw = -90.0f;
        break;
      case FillOrigin::Right:
        startCw = 0.0f;
        break;
      case FillOrigin::Top:
        startCw = 90.0f;
        break;
      case FillOrigin::Left:
        startCw = 180.0f;
        break;
    }
  } else if (image.fillMethod == FillMethod::Radial180) {
    span = 180.0f;
    // Each start lies along the origin side, so that half a turn clockwise crosses the square:
    // from Bottom it goes 180 (left), 90 (up), 0 (right).
    switch (origin) {
      case FillOrigin::Bottom:
        centre = {0.5f, 0.0f};
        startCw = 180.0f;
        break;
      case FillOrigin::Left:
        centre = {0.0f, 0.5f};
        startCw = 90.0f;
        break;
      case FillOrigin::Top:
        centre = {0.5f, 1.0f};
        startCw = 0.0f;
        break;
      case FillOrigin::Right:
        centre = {1.0f, 0.5f};
        startCw = -90.0f;
        break;
    }
  } else {
    span = 90.0f;
    // Here the origin names a corner: Left is bottom-left, Top is top-left, Right is top-right and
    // Bottom is bottom-right.
    switch (origin) {
      case FillOrigin::Left:
        centre = {0.0f, 0.0f};
        startCw = 90.0f;
        break;
      case FillOrigin::Top:
        centre = {0.0f, 1.0f};
        startCw = 0.0f;
        break;
      case FillOrigin::Right:
        centre = {1.0f, 1.0f};
        startCw = -90.0f;
        break;
      case FillOrigin::Bottom:
        centre = {1.0f, 0.0f};
        startCw = 180.0f;
        break;
    }
  }
  const float sweep = span * amount;
  // Clockwise runs down from the start; counter-clockwise grows up from the other end.
  const float from = image.fillClockwise ? startCw - sweep : startCw - span;
  // With Radial360 from Top at 0.25, clockwise sweeps 0 to 90 (the top-right quarter) and
  // counter-clockwise -270 to -180, which is the top-left one.
  const float to = image.fillClockwise ? startCw : startCw - span + sweep;
  // Steps of at most 4 degrees keep the chord short where it passes a corner of the square. A 90
  // degree sweep takes 23.
  const int steps = std::max(2, static_cast<int>(std::ceil((to - from) / 4.0f)));
  Vector2 last = ExitPoint(centre, from);
  for (int i = 1; i <= steps; ++i) {
    const Vector2 next = ExitPoint(centre, from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
    out.insert(out.end(), {centre, last, next});
    last = next;
  }
  return out;
}

void InterfaceDrawer::Draw(const engine::World& world, Painter& painter) {
  // Keyed by image address, so the tints are rebuilt at each Draw and none outlives its image into
  // the next one. This has to come before any DrawImage.
  _buttonTints.clear();
  for (const engine::Button* button : world.FindObjectsOfType<engine::Button>())
    if (button->targetImage && button->enabled()) _buttonTints[button->targetImage] = button->tint();

  std::vector<engine::Canvas*> canvases;
  if (const auto* ui = world.findSystem<engine::UiSystem>()) {
    canvases = ui->CanvasesInDrawOrder();
  } else {
    // Without a UiSystem the order is made here: enabled canvases by sortingOrder, where the
    // stable sort leaves equal ones in the order they were found.
    canvases = world.FindObjectsOfType<engine::Canvas>();
    std::erase_if(canvases, [](const engine::Canvas* c) { return !c->enabled(); });
    std::stable_sort(canvases.begin(), canvases.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
      return a->sortingOrder < b->sortingOrder;
    });
  }
  for (const engine::Canvas* canvas : canvases) {
    canvas->CollectGraphics(_graphics);
    for (const engine::Graphic* graphic : _graphics) {
      // A graphic that is neither an image nor a label draws nothing.
      if (const auto* image = dynamic_cast<const engine::Image*>(graphic))
        DrawImage(*image, painter);
      else if (const auto* label = dynamic_cast<const engine::Label*>(graphic))
        DrawLabel(*label, painter);
    }
  }
  // Drawn after all canvases, so these fills lie on top whatever the sorting order of their own
  // canvas.
  DrawBareSliderFills(world, painter);
}

void InterfaceDrawer::DrawImage(const engine::Image& image, Painter& painter) {
  const engine::RectTransform* rect = image.rectTransform();
  Corners corners;
  if (!rect || !rect->GetScreenCorners(corners)) return;
  engine::Color color = image.renderColor();
  if (auto it = _buttonTints.find(&image); it != _buttonTints.end()) color = Multiply(color, it->second);
  if (color.a <= 0.0f) return;

  // A Filled image goes to the triangles below even when it has a sprite, and shows as a flat
  // coloured shape.
  if (!image.sprite.empty() && image.type != engine::ImageType::Filled) {
    const engine::Rect box = engine::Rect::FromCorners(corners[0], corners[2]);
    if (const std::optional<ArrowPlacement> arrow = PlaceArrow(image)) {
      painter.DrawArrow(arrow->box, arrow->direction, color);
    } else {
      painter.DrawIcon(image.sprite, box, color);
    }
    return;
  }
  std::vector<Vector2> triangles = FilledTriangles(image);
  // From unit square coordinates to game pixels.
  for (Vector2& p : triangles) p = Bilinear(corners, p);
  painter.FillTriangles(triangles, color);
}

std::optional<InterfaceDrawer::ArrowPlacement> InterfaceDrawer::PlaceArrow(const engine::Image& image) {
  const engine::RectTransform* rect = image.rectTransform();
  Corners corners;
  // The checks are repeated here because this is also called from outside, without DrawImage's own
  // checks.
  if (image.sprite != Painter::kArrowSprite || image.type == engine::ImageType::Filled || !rect ||
      !rect->GetScreenCorners(corners))
    return std::nullopt;
  // Layout ignores an element's turn; the arrow shows it.
  const Vector3 up = rect->transform().rotation() * Vector3::up();
  return ArrowPlacement{engine::Rect::FromCorners(corners[0], corners[2]), {up.x, up.y}};
}

void InterfaceDrawer::DrawLabel(const engine::Label& label, Painter& painter) {
  const engine::RectTransform* rect = label.rectTransform();
  Corners corners;
  if (!rect || label.text.empty() || !rect->GetScreenCorners(corners)) return;
  const engine::Color color = label.renderColor();
  if (color.a <= 0.0f) return;
  // Canvas units become pixels by the rect's own on-screen stretch (the canvas scale,
  // or a world canvas's distance from the camera).
  const float unitsHigh = rect->rect().height;
  // The length of the left side, which stays right when the element is turned.
  const float pixelsHigh = (corners[1] - corners[0]).magnitude();
  // A rect 100 units high shown over 150 pixels gives 1.5, so font size 24 becomes 36 pixels. A
  // rect with almost no height keeps the font size as it is.
  const float scale = unitsHigh > 1e-3f ? pixelsHigh / unitsHigh : 1.0f;
  const int pixelSize = static_cast<int>(std::lround(label.fontSize * scale));
  // DrawRichText clamps the size it is given, so a label too small to read has to be dropped here.
  if (pixelSize < 3) return;
  const engine::Rect box = engine::Rect::FromCorners(corners[0], corners[2]);
  painter.DrawRichText(label.runs(), pixelSize, box, label.alignment, color);
}

void InterfaceDrawer::DrawBareSliderFills(const engine::World& world, Painter& painter) {
  // A slider whose fill rect shows no image of its own still shows its value.
  for (const engine::Slider* slider : world.FindObjectsOfType<engine::Slider>()) {
    const engine::RectTransform* fill = slider->fillRect();
    // A fill with a graphic is left to the canvas loop; drawing it here as well would cover it.
    if (!fill || !fill->isActiveAndEnabled() || fill->GetComponent<engine::Graphic>()) continue;
    if (!engine::Canvas::Of(fill->sceneObject())) continue;
    Corners corners;
    if (!fill->GetScreenCorners(corners)) continue;
    // There is no graphic to ask for a renderColor, so the group's alpha is read directly.
    const float alpha = engine::CanvasGroup::GroupAlpha(fill->sceneObject());
    const Vector2 quad[] = {corners[0], corners[1], corners[2], corners[3]};
    painter.FillPolygon(quad, engine::Color::FromBytes(120, 200, 90).WithAlpha(alpha));
  }
}

}  // namespace app
