#pragma once
// One run of the real game: loads the settings, lays out the data folders,
// installs the local service backends, and boots the first scene. The window
// and the headless runner both step its world.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/replay/InputRecorder.h"
#include "content/GameContent.h"
#include "engine/core/FolderLock.h"
#include "engine/core/World.h"

namespace app {

class GameRuntime {
 public:
  // Nothing (and a reason in `error`) when the settings cannot be loaded, the data
  // folder cannot be made or is in use by another game, the save file cannot be read
  // at all, or the remote configuration file cannot be read.
  static std::unique_ptr<GameRuntime> Boot(const Options& options, std::string& error);
  GameRuntime() = default;  // empty until Boot fills it
  ~GameRuntime();

  engine::World& world() { return *_world; }
  const std::string& dataDir() const { return _dataDir; }
  // Runs before every frame of whoever steps the world (the window, a screenshot):
  // where the autopilot feeds its input.
  void SetFrameHook(std::function<void()> hook) { _frameHook = std::move(hook); }
  void RunFrameHook() {
    if (_frameHook) _frameHook();
    if (_recorder) _recorder->BeforeFrame();
  }
  // Records this session's input from now on; the window reports what it feeds besides the pointer.
  void Record(std::unique_ptr<InputRecorder> recorder);
  InputRecorder* recorder() { return _recorder.get(); }
  // Ends the recording, when one is made, and writes it; the reason when it cannot be written.
  std::optional<std::string> FinishRecording();
  // Boot for a headless command: on failure the reason goes to standard error.
  static std::unique_ptr<GameRuntime> BootOrReport(const Options& options);
  // Tells the components the application is quitting.
  void Quit();
  // Quit, then the exit status of a headless command: 1, with the cause on standard
  // error, when progress was not kept at some point of the run.
  int QuitAndReportSaves();
  // Why progress was not kept at some point of this run; nothing when every save succeeded.
  std::optional<std::string> saveFailure();

 private:
  std::unique_ptr<engine::FolderLock> _lock;       // the data folder is this game's while it runs
  std::unique_ptr<content::GameContent> _content;  // outlives the world: scenes point into it
  std::unique_ptr<engine::World> _world;
  std::string _dataDir;
  std::function<void()> _frameHook;
  std::unique_ptr<InputRecorder> _recorder;  // goes before the world it watches
  bool _quitSent = false;
};

}  // namespace app
