#include "app/GameRuntime.h"

#include "app/DataPaths.h"
#include "engine/core/FileSystem.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/services/analytics/LocalAnalytics.h"
#include "engine/services/attribution/LocalInstallAttribution.h"
#include "engine/services/attribution/LocalRevenueAttribution.h"

namespace app {

std::unique_ptr<GameRuntime> GameRuntime::Boot(const Options& options, std::string& error) {
  const std::string assetsDir = ResolveAssetsDir(options.assetsDir);
  const std::string dataDir = ResolveDataDir(options.dataDir);

  auto settings = game::GameSettings::Load(assetsDir + "/game_settings.json");
  if (!settings.loaded()) {
    error = settings.error;
    return nullptr;
  }
  auto achievements = game::AchievementSettings::Load(assetsDir + "/achievement_settings.json");
  if (!achievements.loaded()) {
    error = achievements.error;
    return nullptr;
  }
  if (!engine::FileSystem::CreateDirectories(dataDir)) {
    error = "cannot create the data folder " + dataDir;
    return nullptr;
  }

  auto runtime = std::make_unique<GameRuntime>();
  runtime->_dataDir = dataDir;
  runtime->_content = std::make_unique<content::GameContent>(content::GameAssets{
      std::move(settings.settings), std::move(achievements.settings), assetsDir + "/level_sequence.json"});
  runtime->_world = std::make_unique<engine::World>(options.seed);
  engine::World& world = *runtime->_world;

  world.log().SetEchoToStderr(!options.quiet);
  if (!options.logFile.empty() && !world.log().OpenFile(options.logFile)) {
    error = "cannot open the log file " + options.logFile;
    return nullptr;
  }
  world.application().persistentDataPath = dataDir;
  world.application().dataPath = assetsDir;

  auto& services = world.system<engine::Services>();
  services.InstallAnalytics(std::make_unique<engine::LocalAnalytics>(world, dataDir));
  engine::SimulatedAdNetwork::Settings ads;
  ads.fill = options.adsAvailable ? engine::AdFill::Available : engine::AdFill::None;
  services.InstallAds(std::make_unique<engine::SimulatedAdNetwork>(world, std::move(ads)));
  services.InstallInstallAttribution(std::make_unique<engine::LocalInstallAttribution>(world, dataDir));
  services.InstallRevenueAttribution(std::make_unique<engine::LocalRevenueAttribution>(world, dataDir));
  if (!options.remoteConfigFile.empty()) {
    if (!engine::FileSystem::Exists(options.remoteConfigFile)) {
      error = "remote configuration file not found: " + options.remoteConfigFile;
      return nullptr;
    }
    services.remoteConfig().Load(options.remoteConfigFile);
  }

  world.scenes().SetBuildList(runtime->_content->BuildList());
  world.scenes().LoadSceneAsync(0);
  return runtime;
}

void GameRuntime::Quit() {
  if (_quitSent || !_world) return;
  _quitSent = true;
  _world->SendApplicationQuit();
}

GameRuntime::~GameRuntime() {
  Quit();
  _world.reset();
}

}  // namespace app
