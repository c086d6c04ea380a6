/*
 * Decides from one press and release whether the panel closes. The press position waits in
 * startPos; the release is tested first against the panel's elements, then against the distance
 * moved. Closing also brings back the indicator of the upgrade point found in Awake.
 */
#include "game/economy/CloseTab.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/UpgradeInstore.h"

namespace game {

void CloseTab::Awake() {
  if (const engine::Transform* parent = transform().parent())
    upgradeUI = parent->sceneObject().GetComponentInChildren<UpgradeInstore>(true);
}

void CloseTab::Update() {
  const engine::PointerInput& input = world().system<engine::PointerInput>();
  if (input.GetMouseButtonDown(0)) startPos = input.mousePosition();
  if (!input.GetMouseButtonUp(0) || !isOpen) return;
  const engine::Vector2 released = input.mousePosition();
  if (IsPointerOverPanel(released)) return;
  // Compares squared lengths: a move of about 0.00001 units already counts as a drag.
  if ((released - startPos).sqrMagnitude() < 1e-10f) {
    if (upgradeUI) upgradeUI->SetIndicatorVisibility(true);
    isOpen = false;
    sceneObject().SetActive(false);
  } else {
    isOpen = true;  // the finger moved between press and release: a drag, not a tap
  }
}

bool CloseTab::IsPointerOverPanel(engine::Vector2 screenPoint) const {
  std::vector<engine::UiRaycastResult> hits;
  world().system<engine::UiSystem>().RaycastAll(screenPoint, hits);
  // Only direct children count as the panel, not this object itself.
  for (const engine::UiRaycastResult& hit : hits)
    if (hit.sceneObject && hit.sceneObject->transform().parent() == &transform()) return true;
  return false;
}

}  // namespace game
