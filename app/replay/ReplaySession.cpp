/*
 * Turns a recording into a booted game that can be stepped through it. Start reads the recording,
 * checks the asked frames against it, readies the folder, writes the starting save, boots and then
 * attaches the replayer; the first step that fails ends it with a reason in `error`. Whoever holds
 * the session calls BeforeFrame ahead of each world step until done() and then Finish.
 */
#include "app/replay/ReplaySession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameRuntime.h"
#include "app/replay/RecordingFile.h"
#include "engine/core/FileSystem.h"
#include "engine/core/World.h"
#include "game/core/SaveSystem.h"

namespace app {

namespace {

// The folder the replay plays in: the one asked for, which must be empty (the replay's
// save and logs must be the replay's alone), or a new temporary one that is kept.
bool ReadyDataFolder(const std::string& asked, std::string& folder, std::string& error) {
  // The error_code overloads report trouble without throwing. A folder that exists but cannot be
  // listed makes is_empty false, so it is refused as if it were full; a path that does not exist
  // is accepted as given and is not created here.
  std::error_code failed;
  if (!asked.empty()) {
    if (std::filesystem::exists(asked, failed) && !std::filesystem::is_empty(asked, failed)) {
      error = "the data folder " + asked + " is not empty; a replay plays in an empty one of its own";
      return false;
    }
    folder = asked;
    return true;
  }
  folder = (std::filesystem::temp_directory_path(failed) / "juicestand-replay-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so `folder` then holds the real name; the X's must stay
  // at the very end of the path.
  if (failed || !mkdtemp(folder.data())) {
    error = "cannot make a temporary data folder for the replay";
    return false;
  }
  return true;
}

}  // namespace

ReplaySession::ReplaySession(Recording recording, uint64_t lastFrame, std::string dataDir)
    : _recording(std::move(recording)), _lastFrame(lastFrame), _dataDir(std::move(dataDir)) {}

ReplaySession::~ReplaySession() {
  // The replayer was built on the runtime's world, so it goes before the runtime.
  _replayer.reset();
  _runtime.reset();
}

std::unique_ptr<ReplaySession> ReplaySession::Start(const Options& options, std::string& error) {
  std::optional<Recording> recording = RecordingFile::Read(options.replayFile, error);
  if (!recording) {
    error = "cannot replay " + options.replayFile + ": " + error;
    return nullptr;
  }
  const uint64_t end = recording->endFrame;
  uint64_t last = end;
  if (options.untilFrame) {
    // Frame numbers up to and including the end pass: for a recording that ends at 600, --until
    // 600 is fine and 601 is refused.
    if (static_cast<uint64_t>(*options.untilFrame) > end) {
      error = "--until " + std::to_string(*options.untilFrame) + " is past the end of the recording, frame " +
              std::to_string(end);
      return nullptr;
    }
    last = static_cast<uint64_t>(*options.untilFrame);
  }
  for (const auto& [frame, file] : options.screenshotsAt) {
    // Measured against the shortened replay, not the recording: with --until 300, a picture at
    // frame 400 is refused even if the recording runs to 600.
    if (static_cast<uint64_t>(frame) > last) {
      error = "the picture at frame " + std::to_string(frame) + " (" + file + ") is past the replay's last frame, " +
              std::to_string(last);
      return nullptr;
    }
  }
  std::string folder;
  // The frame checks come first, so a refused request leaves no temporary folder behind.
  if (!ReadyDataFolder(options.dataDir, folder, error)) return nullptr;
  const RecordingHeader& header = recording->header;
  if (header.startingSave &&
      engine::FileSystem::WriteAllText(game::SaveSystem::SaveFilePath(folder), *header.startingSave) !=
          engine::FileSystem::WriteResult::Written) {
    error = "cannot write the recording's save into " + folder;
    return nullptr;
  }

  Options boot = options;
  boot.dataDir = folder;
  boot.seed = header.seed;
  boot.dt = header.frameTime;
  boot.adsAvailable = header.adsAvailable;
  boot.remoteConfigFile.clear();
  boot.remoteConfigText = header.remoteConfig;
  // `header` refers into the recording that is moved away here, so everything needed from it must
  // be copied into `boot` before this line. The replayer below gets the session's own recording.
  auto session = std::make_unique<ReplaySession>(std::move(*recording), last, folder);
  session->_runtime = GameRuntime::Boot(boot, error);
  if (!session->_runtime) return nullptr;
  session->_replayer = std::make_unique<InputReplayer>(session->world(), session->_recording);
  return session;
}

engine::World& ReplaySession::world() { return _runtime->world(); }

uint64_t ReplaySession::played() const { return _runtime->world().time().frameCount(); }

int ReplaySession::Finish(bool quiet) {
  // Input that came after the last recorded frame has no later frame to go before, so one extra
  // call delivers it. A replay cut short by --until skips this.
  if (played() >= _recording.endFrame) _replayer->BeforeFrame();
  // The world is still read after quitting, for the line printed below, so the runtime has to stay
  // alive until the destructor.
  const int status = _runtime->QuitAndReportSaves();
  if (!quiet)
    std::printf("replayed %llu of %llu frames (%.3f game seconds), data in %s\n",
                static_cast<unsigned long long>(played()), static_cast<unsigned long long>(_recording.endFrame),
                world().time().timeAsDouble(), _dataDir.c_str());
  return status;
}

}  // namespace app
