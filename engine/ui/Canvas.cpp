/*
 * Converts between screen pixels and canvas units, and walks the object hierarchy for enclosing
 * canvases and for the graphics to draw. The size of a screen canvas and both point conversions go
 * through scaleFactor(), which is worked out from the current screen on each call. It returns only
 * positive, finite factors, which is what lets the others divide by it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/Camera.h"

namespace engine {

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  float factor = constantScaleFactor;
  if (scaleMode == ScaleMode::ScaleWithScreenSize) {
    const Screen& screen = world().screen();
    if (screen.width > 0 && screen.height > 0 && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) {
      // Blending the logarithms keeps a screen twice as wide and half as tall at scale 1 when matching 0.5.
      const float logWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
      const float logHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
      const float match = std::fmin(std::fmax(matchWidthOrHeight, 0.0f), 1.0f);
      // With a reference of 1080 by 1920, a 2160 by 1920 screen gives logarithms 1 and 0: match 0
      // yields a factor of 2, match 1 yields 1, and match 0.5 yields about 1.41.
      factor = std::exp2(logWidth + (logHeight - logWidth) * match);
    } else {
      // Zero is never returned; it steers the call into the fallback below.
      factor = 0.0f;
    }
  }
  // The negated comparison also catches NaN, which a plain factor <= 0 would let through. A
  // constantScaleFactor of zero or less ends up here too.
  if (!(factor > 0.0f) || !std::isfinite(factor)) {
    // Callers may ask for the factor many times, so the flag limits the warning to one per canvas.
    // It is mutable because this method is const.
    if (!_warnedBadScale) {
      _warnedBadScale = true;
      world().log().LogWarning("Canvas '" + sceneObject().name +
                               "': screen size or reference resolution is not positive; using scale factor 1");
    }
    return 1.0f;
  }
  return factor;
}

Vector2 Canvas::size() const {
  if (renderMode == RenderMode::WorldSpace) {
    const RectTransform* rt = rectTransform();
    return rt ? rt->sizeDelta : Vector2::zero();
  }
  const Screen& screen = world().screen();
  return Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scaleFactor();
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const { return screen / scaleFactor(); }
Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const { return canvasPoint * scaleFactor(); }

Camera* Canvas::eventCamera() const { return worldCamera ? worldCamera : Camera::main(world()); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->sceneObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // No early exit: each canvas found higher up replaces the last, so the topmost one wins.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->sceneObject().GetComponent<Canvas>()) root = c;
  return root;
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

namespace {
// Adds an object's own graphics before those of its children, so children are drawn over their
// parents. An inactive object or a nested canvas ends the walk for its whole subtree; the owner
// has to be exempted because the walk starts on its own object.
void CollectInto(const SceneObject& object, const Canvas& owner, std::vector<Graphic*>& out) {
  if (!object.activeInHierarchy()) return;
  if (const Canvas* c = object.GetComponent<Canvas>(); c && c != &owner) return;  // a nested canvas draws its own
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->enabled()) out.push_back(g);
  for (const Transform* child : object.transform().children()) CollectInto(child->sceneObject(), owner, out);
}
}  // namespace

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
  out.clear();
  CollectInto(sceneObject(), *this, out);
}

Canvas* Canvas::Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

}  // namespace engine
