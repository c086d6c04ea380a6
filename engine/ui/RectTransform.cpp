/*
 * Works out where an interface element lies by walking up its parent rects to the root canvas,
 * afresh on each query. ComputeLayout does the recursion and yields the size, the accumulated
 * scale and the pivot in root canvas units, from which rect() and canvasRect() build their
 * rectangles. Corners then go from canvas units to world positions and, for a world canvas,
 * through its event camera to pixels. The hit test runs on those projected corners.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/view/Camera.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::Stretch() {
  anchorMin = Vector2::zero();
  anchorMax = Vector2::one();
  anchoredPosition = Vector2::zero();
  sizeDelta = Vector2::zero();
}

void RectTransform::PinTo(Vector2 anchorAndPivot) {
  // anchoredPosition is not reset, so an offset set earlier still applies from the new anchor.
  anchorMin = anchorMax = pivot = anchorAndPivot;
}

Vector2 RectTransform::scale() const {
  const Vector3 s = transform().localScale();
  return {s.x, s.y};
}

void RectTransform::SetScale(Vector2 s) {
  const Vector3 old = transform().localScale();
  transform().SetLocalScale({s.x, s.y, old.z});
}

RectTransform* RectTransform::parentRect() const {
  // A root canvas ends the chain, so rects above it have no say in the layout.
  if (const Canvas* own = GetComponent<Canvas>(); own && own->isRootCanvas()) return nullptr;
  // Ancestors without a RectTransform are passed over, and their scale does not enter the layout.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (RectTransform* rt = t->sceneObject().GetComponent<RectTransform>()) return rt;
  return nullptr;
}

Canvas* RectTransform::canvas() const { return Canvas::Of(sceneObject()); }

// The canvas whose space the layout is expressed in: the topmost one above.
Canvas* RectTransform::layoutRoot() const {
  Canvas* c = canvas();
  return c ? c->rootCanvas() : nullptr;
}

RectTransform::Layout RectTransform::ComputeLayout() const {
  Layout out;
  out.pivot = pivot;
  if (const Canvas* own = GetComponent<Canvas>(); own && own->isRootCanvas()) {
    // A root canvas is not anchored: a screen canvas covers the screen, a world canvas
    // keeps its own size with canvas space centred on its pivot.
    out.size = own->size();
    out.pivotPoint = own->renderMode == RenderMode::ScreenSpace ? Mul(out.size, pivot) : Vector2::zero();
    // out.scale stays 1 at the root; a world canvas's own transform comes in later, in
    // CanvasToWorld.
    return out;
  }
  Vector2 parentMin;
  Vector2 parentSize;
  Layout parent;
  if (const RectTransform* p = parentRect()) {
    parent = p->ComputeLayout();
    // The parent's bottom-left corner seen from its pivot: a 200 by 100 parent with a centred
    // pivot gives (-100, -50).
    parentMin = -Mul(parent.size, parent.pivot);
    parentSize = parent.size;
  } else {
    // Outside any canvas the element lays out against the screen, one unit a pixel.
    const Screen& screen = world().screen();
    parentSize = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
  }
  const Vector2 anchorLow = parentMin + Mul(parentSize, anchorMin);
  const Vector2 anchorHigh = parentMin + Mul(parentSize, anchorMax);
  // With a parent 200 wide, anchors at 0 and 1 and a sizeDelta of -20 give a width of 180; with
  // equal anchors the span is 0 and sizeDelta alone is the size.
  out.size = (anchorHigh - anchorLow) + sizeDelta;
  const Vector2 localPivot = anchorLow + Mul(anchorHigh - anchorLow, pivot) + anchoredPosition;
  // Only the parent's scale moves the pivot, as an element scales about its own pivot. Take a
  // parent 200 wide with a centred pivot at 400 and scale 2: an element with anchors and pivot at
  // 0 and an offset of 10 has localPivot -90 and lands at 400 - 180 = 220.
  out.pivotPoint = parent.pivotPoint + Mul(parent.scale, localPivot);
  out.scale = Mul(parent.scale, scale());
  return out;
}

Rect RectTransform::rect() const {
  const Layout l = ComputeLayout();
  const Vector2 low = -Mul(l.size, l.pivot);
  return {low.x, low.y, l.size.x, l.size.y};
}

Rect RectTransform::canvasRect() const {
  const Layout l = ComputeLayout();
  // Under a negative scale this corner ends up above or right of the other one, hence FromCorners
  // below.
  const Vector2 low = l.pivotPoint - Mul(l.scale, Mul(l.size, l.pivot));
  const Vector2 high = low + Mul(l.scale, l.size);
  return Rect::FromCorners(low, high);
}

Vector3 RectTransform::CanvasToWorld(const Canvas* root, Vector2 p) const {
  if (root && root->renderMode == RenderMode::WorldSpace) return root->transform().TransformPoint({p.x, p.y, 0.0f});
  const Vector2 s = root ? root->CanvasToScreenPoint(p) : p;
  return {s.x, s.y, 0.0f};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
  const Rect r = canvasRect();
  const Canvas* root = layoutRoot();
  return {CanvasToWorld(root, {r.x, r.y}), CanvasToWorld(root, {r.x, r.yMax()}),
          CanvasToWorld(root, {r.xMax(), r.yMax()}), CanvasToWorld(root, {r.xMax(), r.y})};
}

bool RectTransform::GetScreenCorners(std::array<Vector2, 4>& corners) const {
  const Canvas* root = layoutRoot();
  const std::array<Vector3, 4> w = worldCorners();
  if (!root || root->renderMode == RenderMode::ScreenSpace) {
    for (size_t i = 0; i < 4; ++i) corners[i] = {w[i].x, w[i].y};
    return true;
  }
  const Camera* camera = root->eventCamera();
  if (!camera) return false;
  // On failure the corners handled so far are already overwritten, so the array is usable only
  // when the result is true.
  for (size_t i = 0; i < 4; ++i) {
    const Vector3 s = camera->WorldToScreenPoint(w[i]);
    if (!(s.z > 0.0f)) return false;  // behind the camera: not on screen
    corners[i] = {s.x, s.y};
  }
  return true;
}

Rect RectTransform::screenRect() const {
  std::array<Vector2, 4> c;
  if (!GetScreenCorners(c)) return {};
  Vector2 low = c[0];
  Vector2 high = c[0];
  for (const Vector2& p : c) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return Rect::FromCorners(low, high);
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
  std::array<Vector2, 4> c;
  if (!GetScreenCorners(c)) return false;
  // A turned or tilted world canvas projects to a convex quad: inside when the point is
  // on the same side of all four edges (either winding, as a mirrored canvas flips it).
  bool anyPositive = false;
  bool anyNegative = false;
  for (size_t i = 0; i < 4; ++i) {
    const Vector2 a = c[i];
    const Vector2 b = c[(i + 1) % 4];
    // The sign tells the side of the edge: for an edge from (0, 0) to (0, 10) and the point (5, 5)
    // it is -50. A point on the edge gives 0 and sets neither flag, so borders count as inside.
    const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    anyPositive = anyPositive || cross > 0.0f;
    anyNegative = anyNegative || cross < 0.0f;
  }
  if (anyPositive && anyNegative) return false;
  // A degenerate (zero-area) quad contains nothing.
  const Rect bounds = screenRect();
  return bounds.width > 0.0f && bounds.height > 0.0f;
}

Vector2 RectTransform::screenPivot() const {
  const Layout l = ComputeLayout();
  const Canvas* root = layoutRoot();
  const Vector3 w = CanvasToWorld(root, l.pivotPoint);
  if (!root || root->renderMode == RenderMode::ScreenSpace) return {w.x, w.y};
  const Camera* camera = root->eventCamera();
  if (!camera) return {};
  const Vector3 s = camera->WorldToScreenPoint(w);
  return {s.x, s.y};
}

}  // namespace engine
