/*
 * Gathers the labels below this object, hides them, and on each update shows and refreshes those
 * whose storage is active.
 */
#include "game/ui/FruitAmountDisplayController.h"

#include "engine/core/SceneObject.h"
#include "game/ui/FruitAmountDisplay.h"

namespace game {

void FruitAmountDisplayController::Awake() {
  _fruitAmountDisplays.clear();
  for (FruitAmountDisplay* display : sceneObject().GetComponentsInChildren<FruitAmountDisplay>(true)) {
    // A label on this very object is skipped, since hiding it would hide the controller too.
    if (&display->sceneObject() == &sceneObject()) continue;
    _fruitAmountDisplays.push_back(display);
    display->sceneObject().SetActive(false);
  }
}

void FruitAmountDisplayController::UpdateEmptinessUI() {
  for (FruitAmountDisplay* display : _fruitAmountDisplays) {
    if (!display->IsStorageActive()) continue;
    display->sceneObject().SetActive(true);
    display->DisplayRatio();
  }
}

}  // namespace game
