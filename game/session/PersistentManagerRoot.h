#pragma once
// The boot object: made in the first scene, it survives every scene load, owns
// the save system and the level loader, and loads the level the player reached.

#include <memory>

#include "engine/core/Component.h"
#include "game/core/SaveSystem.h"

namespace game {

class LevelLoader;

class PersistentManagerRoot : public engine::Component {
 public:
  LevelLoader* levelLoader = nullptr;
  // True when the game started from the boot scene; false when a level scene made
  // the boot object itself (then it must not load a level).
  bool isUsingPreloadScene = true;

  void Awake() override;
  void Start() override;
  // The save is written at the end of each frame that changed it; these make sure it is on disk.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  SaveSystem& GetSaveSystem() { return *_saveSystem; }
  LevelLoader& GetLevelLoader() { return *levelLoader; }

  static constexpr int32_t kTweenCapacity = 1250;
  static constexpr int32_t kSequenceCapacity = 50;

 private:
  engine::Routine Boot();
  std::unique_ptr<SaveSystem> _saveSystem;
};

}  // namespace game
