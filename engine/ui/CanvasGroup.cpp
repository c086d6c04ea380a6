/*
 * Combines the canvas groups at and above an object into one alpha or one yes-or-no answer. The
 * three queries share a single upward walk and differ in their callback: alpha multiplies through
 * every group reached, while the two flags end the walk at the first group that refuses.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

namespace {
// Calls f on each enabled group from the object upwards, stopping after a group that
// ignores its parents; f returns false to stop early.
template <class F>
void ForEachGroupAbove(const SceneObject& object, F&& f) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* g : t->sceneObject().GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!f(*g)) return;
      // Only noted here, so that the remaining groups on the same object still count before the
      // walk ends.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  if (std::isnan(alpha)) {
    world().log().LogWarning("CanvasGroup '" + sceneObject().name + "': alpha is not a number; kept " +
                             std::to_string(_alpha));
    return;
  }
  // NaN fails both comparisons and would be stored as it is, hence the check above.
  _alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
}

float CanvasGroup::effectiveAlpha() const { return GroupAlpha(sceneObject()); }

float CanvasGroup::GroupAlpha(const SceneObject& object) {
  float a = 1.0f;
  ForEachGroupAbove(object, [&a](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object) {
  bool allowed = true;
  ForEachGroupAbove(object, [&allowed](const CanvasGroup& g) {
    // Plain assignment is enough: the first false ends the walk, so no later group can overwrite
    // it.
    allowed = g.interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const SceneObject& object) {
  bool blocks = true;
  ForEachGroupAbove(object, [&blocks](const CanvasGroup& g) {
    blocks = g.blocksRaycasts;
    return blocks;
  });
  return blocks;
}

}  // namespace engine
