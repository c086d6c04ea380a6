/*
 * Makes the object templates once, at construction, and lists the scenes whose builders draw on
 * them later. The assets are stored first, because the templates are made from the member and not
 * from the moved-from parameter. The boot and level entries hold a pointer to this object, not
 * copies of its templates.
 */
#include "content/GameContent.h"

#include "content/scenes/BootScene.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/SaveNotice.h"
#include "content/store/StoreTanks.h"
#include "content/templates/FruitTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/InputDispatcher.h"
#include "game/session/LevelLoader.h"
#include "game/session/PersistentManagerRoot.h"

namespace content {

GameContent::GameContent(GameAssets assets) : _assets(std::move(assets)) {
  // A copy for the callback to own, so that the boot template needs no pointer back to this
  // object.
  const std::string sequencePath = _assets.levelSequencePath;
  _boot = engine::Template::Make<game::PersistentManagerRoot>(
      "PersistentManagerRoot", [sequencePath](engine::SceneObject& root, game::PersistentManagerRoot& boot) {
        engine::SceneObject& loaderObject = root.world().CreateObject("LevelLoader", &root.transform());
        auto& loader = loaderObject.AddComponent<game::LevelLoader>();
        loader.persistentManagerRoot = &boot;
        loader.numberOfNoneLevelScene = kNonLevelScenes;
        loader.levelSequenceFile = sequencePath;
        boot.levelLoader = &loader;
        BuildSaveNotice(root.world(), root.transform(), boot);
      });
  _eventSystem = engine::Template::Make<engine::InputDispatcher>(
      "EventSystem", [](engine::SceneObject&, engine::InputDispatcher&) {});
  for (int32_t kind = 0; kind < 3; ++kind)
    _cups[static_cast<size_t>(kind)] = MakeCupTemplate(static_cast<game::AvailableBeverages>(kind));
  _store = MakeStoreTemplates(_assets.settings);
  for (size_t kind = 0; kind < _fruit.size(); ++kind)
    _fruit[kind] = MakeFruitTemplate(static_cast<game::AvailableBeverages>(kind));
}

std::vector<engine::SceneDefinition> GameContent::BuildList() const {
  std::vector<engine::SceneDefinition> list;
  // Boot and Loading take indexes 0 and 1, so level n sits at n + 1: Level1 at 2, Level3 at 4.
  // Another scene ahead of the levels means raising kNonLevelScenes, which the boot template hands
  // to the LevelLoader.
  list.push_back({"Boot", [this](engine::World& w) { BuildBootScene(w, *this); }});
  list.push_back({"Loading", [](engine::World& w) { BuildLoadingScene(w); }});
  for (int32_t level = 1; level <= kUniqueLevels; ++level)
    list.push_back({"Level" + std::to_string(level), [this, level](engine::World& w) { BuildLevelScene(w, *this, level); }});
  return list;
}

}  // namespace content
