#pragma once
// Maps the player's level number to a level scene and loads it. Level numbers
// beyond the unique level scenes play the scene the level sequence names.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "game/core/SaveData.h"

namespace game {

class PersistentManagerRoot;

class LevelLoader : public engine::Component {
 public:
  PersistentManagerRoot* persistentManagerRoot = nullptr;
  // Scenes in the build list before the first level scene.
  int32_t numberOfNoneLevelScene = 2;
  // Path of the level-sequence asset.
  std::string levelSequenceFile;
  // The level sequence; until it is read, every level past the unique ones plays level 1.
  std::vector<int32_t> levelNumbers{1, 1};

  void Awake() override;
  void Start() override;

  void LoadCurrentLevel();
  void LoadNextLevel();
  void ReloadLevel();
  int32_t LevelNumberToBuildIndex(int32_t levelNumber) const { return levelNumber + numberOfNoneLevelScene - 1; }
  std::vector<int32_t> ReadLevelSequenceFromFile();
  // Authoring: the game never calls these while it runs.
  std::vector<int32_t> GenerateLevelSequence(int32_t levelCount);
  void WriteLevelSequenceToFile(int32_t uniqueLevelCount);

  int32_t uniqueLevelCount() const { return _uniqueLevelCount; }
  // The unique level that a level number plays.
  int32_t UniqueLevelFor(int32_t levelNumber) const;
  // The scene load in progress, if any.
  const std::shared_ptr<engine::SceneLoad>& currentLoad() const { return _load; }

 private:
  void EnsureSequenceRead();
  void LoadUniqueLevel(int32_t uniqueLevel);
  engine::Routine PollLoad();

  int32_t _uniqueLevelCount = 0;
  bool _sequenceRead = false;
  std::shared_ptr<engine::SceneLoad> _load;
};

}  // namespace game
