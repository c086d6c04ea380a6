#pragma once
// Records a session's input as it enters the engine: every pointer event fed (by the
// window or the autopilot, through PointerInput), and what the front end reports
// besides (keys, focus, pause, an ad tapped), each with the frame it comes before;
// the screen size is looked at before every frame. The text grows as the session
// plays and is written once, with its end line, when the session is over.

#include <memory>
#include <optional>
#include <string>

#include "app/replay/Recording.h"
#include "engine/core/Vector2.h"

namespace engine {
class World;
}

namespace app {

class GameRuntime;
struct Options;

class InputRecorder {
 public:
  // A recorder for a booted game that has not played a frame: the header takes the
  // seed, the frame time and the settings from `options` and the save from the data
  // folder. Nothing (and why in `error`) when the file to write cannot be written.
  static std::unique_ptr<InputRecorder> Start(GameRuntime& runtime, const Options& options, const std::string& command,
                                              std::string& error);
  InputRecorder(engine::World& world, const RecordingHeader& header, std::string file);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Before every frame: notes a change of the screen size.
  void BeforeFrame();
  void Keys(engine::Vector2 axes);  // only a change is kept
  void Focus(bool hasFocus);
  void Pause(bool paused);
  void AdClick();
  // The frame time of a window frame at the game's frame rate (60 when it sets none); only a change is kept.
  float FrameTime(int32_t targetFrameRate);
  // Ends the recording at the current frame and writes it; false and why otherwise.
  bool Finish(std::string& error);

  const std::string& file() const { return _file; }

 private:
  void Add(RecordedInput input);

  engine::World& _world;
  std::string _file;
  float _frameTime;
  std::string _text;
  std::optional<std::pair<int32_t, int32_t>> _screen;
  engine::Vector2 _keys;
  bool _finished = false;
};

// With --record, records the runtime's session from now on; false (said on standard
// error) when the recording cannot be made.
bool StartRecording(GameRuntime& runtime, const Options& options, const std::string& command);
// Writes the recording once the game has quit, when one is made; false (said on standard error) when it cannot be.
bool FinishRecording(GameRuntime& runtime);

}  // namespace app
