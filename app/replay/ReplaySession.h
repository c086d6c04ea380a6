#pragma once
// One replay of a recording: reads it, readies a data folder that holds the save the
// session started from, boots the game as it was booted (seed, ads, remote
// configuration), and feeds the recorded input before each frame. Whoever steps the
// world (the headless replay, the window's pictures) asks it when to stop and ends
// through Finish, which quits as the recorded session did.

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/replay/InputReplayer.h"
#include "app/replay/Recording.h"

namespace engine {
class World;
}

namespace app {

class GameRuntime;

class ReplaySession {
 public:
  // Nothing, and why in `error`, when the recording cannot be read or is bad, --until
  // or a picture's frame lies past its end, the data folder given is not empty, or the
  // game does not boot.
  static std::unique_ptr<ReplaySession> Start(const Options& options, std::string& error);
  ~ReplaySession();

  GameRuntime& runtime() { return *_runtime; }
  engine::World& world();
  // What the next frame steps the world by (after BeforeFrame).
  float frameTime() const { return _replayer->frameTime(); }
  const Recording& recording() const { return _recording; }
  // The frames played so far (the world's frame count, which the recording's frames count too), and the
  // number it plays to (the recording's end, or --until).
  uint64_t played() const;
  uint64_t lastFrame() const { return _lastFrame; }
  bool done() const { return played() >= _lastFrame; }
  void BeforeFrame() { _replayer->BeforeFrame(); }
  // Quits the game, after the input given once the recorded session's last frame was
  // played when the replay got that far. Unless quiet, a line says what it played and
  // where its data is. Returns the exit status: 1 when progress was not saved.
  int Finish(bool quiet);
  const std::string& dataDir() const { return _dataDir; }

  ReplaySession(Recording recording, uint64_t lastFrame, std::string dataDir);

 private:
  Recording _recording;
  uint64_t _lastFrame;
  std::string _dataDir;
  std::unique_ptr<GameRuntime> _runtime;
  std::unique_ptr<InputReplayer> _replayer;
};

}  // namespace app
