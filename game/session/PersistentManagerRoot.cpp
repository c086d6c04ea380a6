/*
 * Creates the save system in Awake, registers it with the record keeper until OnDestroy, and syncs
 * it when the application pauses or quits; Start then loads the current level unless a level scene
 * made this object.
 */
#include "game/session/PersistentManagerRoot.h"

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenManager.h"
#include "game/core/RecordKeeper.h"
#include "game/session/LevelLoader.h"

namespace game {

void PersistentManagerRoot::Awake() {
  if (!transform().parent()) world().DontDestroyOnLoad(sceneObject());
  // SessionManager clears this after instantiating the prefab, which has to fall between Awake and
  // Boot.
  isUsingPreloadScene = true;
  _saveSystem = std::make_unique<SaveSystem>(world().application().persistentDataPath, world().log());
  world().system<RecordKeeper>().Keep(_saveSystem.get());
}

void PersistentManagerRoot::OnDestroy() {
  if (!_saveSystem) return;
  // The keeper was handed a raw pointer, so it has to let go before _saveSystem is destroyed.
  world().system<RecordKeeper>().StopKeeping(_saveSystem.get());
}

void PersistentManagerRoot::Start() { StartRoutine(Boot()); }

void PersistentManagerRoot::OnApplicationPause(bool paused) {
  if (paused) _saveSystem->Sync();
}

void PersistentManagerRoot::OnApplicationQuit() { _saveSystem->Sync(); }

engine::Routine PersistentManagerRoot::Boot() {
  world().system<engine::TweenManager>().SetCapacity(kTweenCapacity, kSequenceCapacity);
  if (levelLoader && isUsingPreloadScene) levelLoader->LoadCurrentLevel();
  co_await engine::NextFrame();
}

}  // namespace game
