/*
 * Takes the canvas's graphics in draw order and tests them from the last to the first, so the
 * frontmost hit is appended first. The list is refilled on every cast, into a member vector that
 * is reused.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() {
  Canvas* c = GetComponent<Canvas>();
  if (!c && !_warnedNoCanvas) {
    _warnedNoCanvas = true;
    world().log().LogWarning("GraphicRaycaster on '" + sceneObject().name +
                             "' has no Canvas on its object; it hits nothing");
  }
  return c;
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<UiRaycastResult>& results) {
  if (!isActiveAndEnabled()) return;
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled()) return;
  c->CollectGraphics(_scratch);
  // Decrementing inside the test lets the unsigned index reach 0 without wrapping, and skips an
  // empty list.
  for (size_t i = _scratch.size(); i-- > 0;) {
    Graphic* g = _scratch[i];
    if (!g->raycastTarget) continue;
    const RectTransform* rt = g->rectTransform();
    if (!rt || !rt->ContainsScreenPoint(screenPoint)) continue;
    if (!CanvasGroup::GroupsBlockRaycasts(g->sceneObject())) continue;
    // The depth is the index in the full list, so skipped graphics leave gaps in it.
    results.push_back({&g->sceneObject(), g, this, c, c->sortingOrder, static_cast<int32_t>(i), screenPoint});
  }
}

}  // namespace engine
