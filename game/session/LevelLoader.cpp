/*
 * Turns the saved level number into a build index and starts loading that scene. Awake counts the
 * level scenes, and the sequence read afterwards is checked against that count. LoadNextLevel
 * advances the record and then goes through LoadCurrentLevel, which maps the number and stores the
 * unique level it picked; ReloadLevel uses that stored level without mapping again. Both paths end
 * in LoadUniqueLevel.
 */
#include "game/session/LevelLoader.h"

#include <algorithm>

#include "engine/core/FileSystem.h"
#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "game/core/LevelSequenceData.h"
#include "game/session/PersistentManagerRoot.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SaveRanges.h"
#include "game/core/SaveSystem.h"

namespace game {

void LevelLoader::Awake() {
  // With 12 scenes in the build and 2 of them ahead of the levels, 10 unique levels remain.
  _uniqueLevelCount = world().scenes().sceneCountInBuildSettings() - numberOfNoneLevelScene;
}

void LevelLoader::Start() { EnsureSequenceRead(); }

void LevelLoader::EnsureSequenceRead() {
  if (_sequenceRead) return;
  // Set before reading, so a missing or rejected file is not tried again and levelNumbers keeps
  // its default.
  _sequenceRead = true;
  std::vector<int32_t> read = ReadLevelSequenceFromFile();
  if (read.empty()) return;
  // Every entry must name a level scene, or a level past the unique ones could never load.
  for (const int32_t entry : read) {
    if (entry < 1 || entry > _uniqueLevelCount) {
      world().log().LogWarning("Level sequence names level " + std::to_string(entry) + " but there are " +
                               std::to_string(_uniqueLevelCount) + " level scenes: keeping the default");
      // One bad entry rejects the whole sequence; levelNumbers is replaced only after all entries
      // pass.
      return;
    }
  }
  levelNumbers = std::move(read);
}

std::vector<int32_t> LevelLoader::ReadLevelSequenceFromFile() {
  if (!persistentManagerRoot) return {};
  std::optional<LevelSequenceData> data = persistentManagerRoot->GetSaveSystem().LoadLevelSequence(levelSequenceFile);
  return data ? data->levelSequence : std::vector<int32_t>{};
}

int32_t LevelLoader::UniqueLevelFor(int32_t n) const {
  const int32_t u = _uniqueLevelCount;
  if (n <= u) return n;
  if (u == 1) return 1;
  const auto length = static_cast<int32_t>(levelNumbers.size());
  // The divisor is the length minus one, so the last entry is never used.
  const int32_t index = (n - 1) % (length - 1);
  // With 5 unique levels and 11 entries, level 13 gives 12 % 10 = 2 and plays the third entry.
  return levelNumbers[static_cast<size_t>(index)];
}

void LevelLoader::LoadCurrentLevel() {
  // PersistentManagerRoot's Boot may call this before this component's own Start has run.
  EnsureSequenceRead();
  SaveSystem& saves = persistentManagerRoot->GetSaveSystem();
  const int32_t n = saves.Record().levelNumber;
  const int32_t unique = UniqueLevelFor(n);
  if (n > _uniqueLevelCount) world().log().Log("Unique level: " + std::to_string(unique));
  if (saves.Record().lastPlayedUniqueLevel != unique)
    saves.Change([unique](SaveData& r) { r.lastPlayedUniqueLevel = unique; });
  LoadUniqueLevel(unique);
}

void LevelLoader::LoadNextLevel() {
  SaveSystem& saves = persistentManagerRoot->GetSaveSystem();
  saves.Change([](SaveData& r) {
    // The last level number plays on as itself (the save reader holds no higher one).
    r.levelNumber = std::clamp(SaturatingAdd(r.levelNumber, 1), 1, kMaxLevelNumber);
    r.ResetForLevel();
  });
  // The new level reaches the file at once, before its scene loads.
  saves.Flush();
  LoadCurrentLevel();
}

void LevelLoader::ReloadLevel() {
  LoadUniqueLevel(persistentManagerRoot->GetSaveSystem().Record().lastPlayedUniqueLevel);
}

void LevelLoader::LoadUniqueLevel(int32_t uniqueLevel) {
  // With 2 scenes ahead of the levels, unique level 3 has build index 4.
  _load = world().scenes().LoadSceneAsync(LevelNumberToBuildIndex(uniqueLevel));
  if (!_load) {
    world().log().LogError("No scene for unique level " + std::to_string(uniqueLevel));
    return;
  }
  StartRoutine(PollLoad());
}

engine::Routine LevelLoader::PollLoad() {
  // The local copy keeps this load alive if _load is replaced while the routine waits.
  const std::shared_ptr<engine::SceneLoad> load = _load;
  while (load && !load->isDone()) co_await engine::NextFrame();
}

std::vector<int32_t> LevelLoader::GenerateLevelSequence(int32_t levelCount) {
  // The qualifier picks the free function; unqualified, the name would find this member.
  return game::GenerateLevelSequence(levelCount, world().random(), world().log());
}

void LevelLoader::WriteLevelSequenceToFile(int32_t uniqueLevelCount) {
  const LevelSequenceData data{GenerateLevelSequence(uniqueLevelCount)};
  const std::string path = world().application().dataPath + "/Saves//level_sequence.txt";
  if (engine::FileSystem::WriteAllText(path, data.ToJson()) != engine::FileSystem::WriteResult::Written)
    world().log().LogError("Cannot write the level sequence to " + path);
}

}  // namespace game
