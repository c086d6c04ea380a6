/*
 * Turns a press into a physics ray from the main camera and shows the buttons that belong to the
 * layer it hits. Opening a set does not hide one already open, so sets add up until
 * CloseAllButtons clears them.
 */
#include "game/ui/UpgradeButtonOpener.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/view/Camera.h"

namespace game {

namespace {
void Show(engine::SceneObject* o) {
  if (o) o->SetActive(true);
}
void Hide(engine::SceneObject* o) {
  if (o) o->SetActive(false);
}
}  // namespace

// Looked up once. If there is no main camera at this point, Update stays idle, even if one appears
// later.
void UpgradeButtonOpener::Start() { _mainCamera = engine::Camera::main(world()); }

// Needs _mainCamera, which Update checks first. The mask holds a single layer, so objects on other
// layers do not block the ray.
bool UpgradeButtonOpener::Hits(engine::Vector2 screenPoint, int32_t layer) const {
  const engine::Ray ray = _mainCamera->ScreenPointToRay(screenPoint);
  return world().system<engine::PhysicsWorld>().Raycast(ray, kRayLength, engine::LayerMask::Bit(layer)).has_value();
}

void UpgradeButtonOpener::Update() {
  if (!_mainCamera || !world().system<engine::PointerInput>().GetMouseButtonDown(0)) return;
  const engine::Vector2 pointer = world().system<engine::UiSystem>().pointerPosition();
  // The order of the tests decides, not distance: a ray crossing layers 6 and 8 opens the layer 6
  // button even if the stand is nearer.
  if (Hits(pointer, kLemonStorageLayer)) {
    Show(lemonStorageButton);
  } else if (Hits(pointer, kLemonadeStorageLayer)) {
    Show(lemonadeStorageButton);
  } else if (Hits(pointer, kStandLayer)) {
    for (engine::SceneObject* o :
         {lemonadePriceButton, squeezerSpeedButton, standWorkerButton, standLevelButton, prestigeButton})
      Show(o);
  } else {
    // A press that hits none of the three layers changes nothing; in particular it does not close
    // what is open.
    return;
  }
  ShowCloseAndBackground();
}

void UpgradeButtonOpener::ShowCloseAndBackground() {
  Show(closeButton);
  if (backgroundImage) backgroundImage->sceneObject().SetActive(true);
}

void UpgradeButtonOpener::CloseAllButtons() {
  // Has to list every object Update can show; a button added there but not here would stay up
  // after closing.
  for (engine::SceneObject* o : {lemonStorageButton, lemonadeStorageButton, lemonadePriceButton, squeezerSpeedButton,
                                 standWorkerButton, standLevelButton, prestigeButton, closeButton})
    Hide(o);
  if (backgroundImage) backgroundImage->sceneObject().SetActive(false);
}

}  // namespace game
