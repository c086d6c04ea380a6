/*
 * Opens a crate on its first tap: the worker or furniture piece inside appears, the crate vanishes
 * from view at once, and its object is destroyed after poofDuration.
 */
#include "game/store/BoxTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/Waits.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Renderer.h"
#include "game/core/EventManager.h"
#include "game/store/IndoorPlayerMovementController.h"

namespace game {

void BoxTrigger::OnTap() {
  if (_opened) return;
  // The crate outlives the tap by poofDuration, so without this a second tap could let out a
  // second worker.
  _opened = true;
  // A worker template wins if both contents are set; a template without the movement controller
  // falls through to the furniture piece.
  if (objectToSpawn && objectToSpawn->RootCarries<IndoorPlayerMovementController>()) {
    engine::SceneObject& made =
        world().Instantiate(*objectToSpawn, transform().position(), engine::Quaternion::identity(),
                            workerManager ? &workerManager->transform() : nullptr);
    if (auto* controller = made.GetComponent<IndoorPlayerMovementController>())
      controller->SetRestLocation(_restLocation);
  } else if (furnitureToSpawn) {  // only a furniture piece hands itself to a crate
    furnitureToSpawn->SetActive(true);
    world().system<EventManager>().OnFurnitureActivated();
  }
  for (engine::Renderer* mesh : sceneObject().GetComponentsInChildren<engine::Renderer>()) mesh->visible = false;
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (poof) poof->Play();
  StartRoutine(DestroyAfter(poofDuration));
}

engine::Routine BoxTrigger::DestroyAfter(float seconds) {
  co_await engine::Wait(seconds);
  world().Destroy(sceneObject());
}

}  // namespace game
