/*
 * Boots one game, holds everything it owns and shuts it down in order. Boot first loads settings
 * and checks the save, then creates and locks the data folder, and only then builds the world,
 * opens logs, installs services and asks for the first scene. Each failure fills the error text
 * and returns null. At the end the quit message is sent once, save failures are collected, and the
 * recorder goes before the world.
 */
#include "app/GameRuntime.h"

#include <cstdio>
#include <filesystem>

#include "app/DataPaths.h"
#include "app/replay/InputRecorder.h"
#include "engine/core/FileSystem.h"
#include "engine/core/FolderLock.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/services/analytics/LocalAnalytics.h"
#include "engine/services/attribution/LocalInstallAttribution.h"
#include "engine/services/attribution/LocalRevenueAttribution.h"
#include "game/session/PersistentManagerRoot.h"
#include "game/core/SaveSystem.h"

namespace app {

namespace {

// Standard error gets the warnings and errors; the plain lines only when asked for.
void ChooseEcho(const Options& options, engine::DebugLog& log) {
  // Quiet also silences warnings and errors from the log on standard error. The parser refuses
  // --quiet with --verbose, so the order of these tests decides nothing for a parsed command line.
  if (options.quiet)
    log.SetEchoToStderr(false);
  else
    log.EchoToStderrFrom(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
}

// The data folder's own log, moved aside first once it has grown large. A folder that
// cannot hold it does not stop the game: the log says so and plays on without it.
void OpenDataFolderLog(const std::string& dataDir, engine::DebugLog& log) {
  const std::string path = DebugLogPath(dataDir);
  std::error_code error;
  // On a first run there is no file, so this sets the error and the move is skipped. The move has
  // to happen before OpenFile, or the game would go on writing to the file that was set aside.
  const auto size = std::filesystem::file_size(path, error);
  if (!error && size > static_cast<std::uintmax_t>(kDebugLogKeptBytes))
    std::filesystem::rename(path, path + ".1", error);
  if (!log.OpenFile(path)) log.LogWarning("cannot write the debug log " + path + "; it is not kept this time");
}

// Compares the files themselves, so two spellings of one path or a link to it count as the same. A
// file that does not exist gives false rather than an exception.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

// The order of the steps is part of the contract: whatever can fail by reading alone comes before
// the data folder is created or written to.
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
  std::string remoteConfigText = options.remoteConfigText.value_or("");
  // A configuration passed as text wins over a file. The name doubles as the sign that there is
  // one at all: when it is empty, nothing is loaded further down.
  const std::string remoteConfigName =
      options.remoteConfigText ? "the recorded remote configuration" : options.remoteConfigFile;
  if (!options.remoteConfigText && !options.remoteConfigFile.empty()) {
    auto file = engine::FileSystem::ReadFile(options.remoteConfigFile);
    if (file.status != engine::FileSystem::ReadStatus::Read) {
      error = "cannot read the remote configuration file " + options.remoteConfigFile + ": " + file.error;
      return nullptr;
    }
    remoteConfigText = std::move(file.text);
  }
  // A save that cannot be read at all must stop the game before anything is written.
  if (auto unreadable = game::SaveSystem::CheckReadable(dataDir)) {
    error = *unreadable;
    return nullptr;
  }
  if (!engine::FileSystem::CreateDirectories(dataDir)) {
    error = "cannot create the data folder " + dataDir;
    return nullptr;
  }
  engine::FolderLock::Outcome locked{};
  // The folder must exist before it can be locked, and the lock is held before the log and the
  // service backends use the folder. Acquire receives the error text, so a refusal only has to
  // return.
  std::unique_ptr<engine::FolderLock> lock = engine::FolderLock::Acquire(dataDir, locked, error);
  if (!lock) return nullptr;

  auto runtime = std::make_unique<GameRuntime>();
  runtime->_lock = std::move(lock);
  runtime->_dataDir = dataDir;
  // Both settings are moved out here and must not be read from the local variables afterwards.
  runtime->_content = std::make_unique<content::GameContent>(content::GameAssets{
      std::move(settings.settings), std::move(achievements.settings), assetsDir + "/level_sequence.json"});
  runtime->_world = std::make_unique<engine::World>(options.seed);
  engine::World& world = *runtime->_world;

  // The echo is chosen before any log file is opened, so a warning about the log file already
  // follows --quiet.
  ChooseEcho(options, world.log());
  OpenDataFolderLog(dataDir, world.log());
  // The data folder's log has been opened by now, so there is a file to compare with. A --log that
  // names the same file is skipped, which keeps it from being opened twice. Unlike the data
  // folder's log, one that cannot be opened stops the boot.
  if (!options.logFile.empty() && !SameFile(options.logFile, DebugLogPath(dataDir)) &&
      !world.log().OpenFile(options.logFile)) {
    error = "cannot open the log file " + options.logFile;
    return nullptr;
  }
  world.application().persistentDataPath = dataDir;
  world.application().dataPath = assetsDir;

  // Services and remote configuration are put in place before the first scene is requested, so the
  // scene's components find them when they start.
  auto& services = world.system<engine::Services>();
  services.InstallAnalytics(std::make_unique<engine::LocalAnalytics>(world, dataDir));
  engine::SimulatedAdNetwork::Settings ads;
  ads.fill = options.adsAvailable ? engine::AdFill::Available : engine::AdFill::None;
  services.InstallAds(std::make_unique<engine::SimulatedAdNetwork>(world, std::move(ads)));
  services.InstallInstallAttribution(std::make_unique<engine::LocalInstallAttribution>(world, dataDir));
  services.InstallRevenueAttribution(std::make_unique<engine::LocalRevenueAttribution>(world, dataDir));
  // A file that is not a configuration gives a warning and the defaults.
  if (!remoteConfigName.empty()) services.remoteConfig().LoadText(remoteConfigText, remoteConfigName);

  // The scene number 0 below is an index into this list, so the list has to be set first.
  world.scenes().SetBuildList(runtime->_content->BuildList());
  world.scenes().LoadSceneAsync(0);
  return runtime;
}

std::unique_ptr<GameRuntime> GameRuntime::BootOrReport(const Options& options) {
  std::string error;
  std::unique_ptr<GameRuntime> runtime = Boot(options, error);
  if (!runtime) std::fprintf(stderr, "juicestand: %s\n", error.c_str());
  return runtime;
}

// Quit comes before the question about failures, so a save that fails while quitting is counted
// too.
int GameRuntime::QuitAndReportSaves() {
  Quit();
  const std::optional<std::string> failure = saveFailure();
  if (!failure) return 0;
  std::fprintf(stderr, "juicestand: progress was not saved: %s\n", failure->c_str());
  return 1;
}

std::optional<std::string> GameRuntime::saveFailure() {
  // With no world, or before the object that holds the save system exists, there is nothing to
  // report and the result is empty.
  auto* root = _world ? _world->FindObjectOfType<game::PersistentManagerRoot>() : nullptr;
  if (!root || root->GetSaveSystem().firstFailure().empty()) return std::nullopt;
  return root->GetSaveSystem().firstFailure();
}

void GameRuntime::Quit() {
  if (_quitSent || !_world) return;
  // Set before the message goes out, so a second call, even one made while components handle it,
  // returns at once. The destructor relies on this after an explicit Quit.
  _quitSent = true;
  _world->SendApplicationQuit();
}

void GameRuntime::Record(std::unique_ptr<InputRecorder> recorder) { _recorder = std::move(recorder); }

std::optional<std::string> GameRuntime::FinishRecording() {
  std::string error;
  // Empty covers both no recording and one written successfully; only a failed write gives a
  // reason.
  if (!_recorder || _recorder->Finish(error)) return std::nullopt;
  return error;
}

// Quit needs the world alive, so it runs first. The lock is the first member declared and so the
// last destroyed: the folder stays locked until the world and its content are gone.
GameRuntime::~GameRuntime() {
  Quit();
  _recorder.reset();
  _world.reset();
}

}  // namespace app
