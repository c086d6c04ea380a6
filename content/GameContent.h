#pragma once
// The game's authoring data in code: the loaded settings, the object templates
// and the scene build list. It must outlive the World whose scenes it builds,
// since scene components keep references into it.

#include <array>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "content/store/StoreTemplates.h"
#include "engine/core/Template.h"
#include "game/core/AchievementSettings.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveRanges.h"

namespace content {

struct GameAssets {
  game::GameSettings settings;
  game::AchievementSettings achievements;
  std::string levelSequencePath;  // the level-sequence asset
};

class GameContent {
 public:
  static constexpr int32_t kNonLevelScenes = 2;
  static constexpr int32_t kUniqueLevels = 3;
  // The save reader takes the last played unique level up to this count.
  static_assert(kUniqueLevels == game::kUniqueLevelCount, "the save reader's level count is the content's");

  explicit GameContent(GameAssets assets);
  GameContent(const GameContent&) = delete;
  GameContent& operator=(const GameContent&) = delete;

  // Boot scene, loading scene, then one scene per unique level.
  std::vector<engine::SceneDefinition> BuildList() const;

  const GameAssets& assets() const { return _assets; }
  // The boot object: PersistentManagerRoot with its LevelLoader.
  const engine::Template& bootTemplate() const { return _boot; }
  // The interface input dispatcher.
  const engine::Template& eventSystemTemplate() const { return _eventSystem; }
  // The cup of each beverage, by AvailableBeverages.
  const std::array<engine::Template, 3>& cupTemplates() const { return _cups; }
  // Customers, tip coins, workers, worker crates and money bills.
  const StoreTemplates& storeTemplates() const { return _store; }
  // One fruit template per kind, by AvailableBeverages.
  const std::array<engine::Template, 3>& fruitTemplates() const { return _fruit; }

 private:
  GameAssets _assets;
  engine::Template _boot;
  engine::Template _eventSystem;
  std::array<engine::Template, 3> _cups;
  StoreTemplates _store;
  std::array<engine::Template, 3> _fruit;
};

}  // namespace content
