/*
 * Compares the save system's state with the notice every frame and calls SetActive only when the
 * two differ.
 */
#include "game/session/SaveFailureNotice.h"

#include "engine/core/SceneObject.h"
#include "game/session/PersistentManagerRoot.h"

namespace game {

void SaveFailureNotice::Update() {
  if (!persistentManagerRoot || !notice) return;
  const bool failing = !persistentManagerRoot->GetSaveSystem().isKeepingProgress();
  if (notice->activeSelf() != failing) notice->SetActive(failing);
}

}  // namespace game
