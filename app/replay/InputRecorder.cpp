/*
 * Keeps a recording as text in memory while a session plays and writes it out when the session
 * ends. StartRecording builds the recorder and hands it to the runtime; after that, pointer events
 * arrive through an observer and the rest through direct calls. Each input ends up in Add, which
 * stamps it with the world's frame count and appends its line, so the text stays in the order
 * things happened. Finish closes the text with the end line.
 */
#include "app/replay/InputRecorder.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "app/Version.h"
#include "app/replay/RecordingFile.h"
#include "engine/core/FileSystem.h"
#include "engine/core/World.h"
#include "game/core/SaveSystem.h"

namespace app {

std::unique_ptr<InputRecorder> InputRecorder::Start(GameRuntime& runtime, const Options& options,
                                                    const std::string& command, std::string& error) {
  // Asked before anything else, so a path that cannot be written is refused before play begins and
  // not after a whole session.
  if (const auto why = engine::FileSystem::WhyNotWritable(options.recordFile)) {
    error = "cannot write the recording " + options.recordFile + ": " + *why;
    return nullptr;
  }
  RecordingHeader header;
  header.gameVersion = kVersion;
  header.command = command;
  header.seed = options.seed;
  header.frameTime = options.dt;
  header.adsAvailable = options.adsAvailable;
  if (!options.remoteConfigFile.empty())
    header.remoteConfig = engine::FileSystem::ReadAllText(options.remoteConfigFile);
  // The game holds the data folder and has not read its save yet: this is the save it starts from.
  const auto save = engine::FileSystem::ReadFile(game::SaveSystem::SaveFilePath(runtime.dataDir()));
  if (save.status == engine::FileSystem::ReadStatus::Read) header.startingSave = save.text;
  return std::make_unique<InputRecorder>(runtime.world(), header, options.recordFile);
}

bool StartRecording(GameRuntime& runtime, const Options& options, const std::string& command) {
  if (options.recordFile.empty()) return true;
  std::string error;
  std::unique_ptr<InputRecorder> recorder = InputRecorder::Start(runtime, options, command, error);
  if (!recorder) {
    std::fprintf(stderr, "juicestand: %s\n", error.c_str());
    return false;
  }
  runtime.Record(std::move(recorder));
  return true;
}

bool FinishRecording(GameRuntime& runtime) {
  const auto failed = runtime.FinishRecording();
  if (failed) std::fprintf(stderr, "juicestand: %s\n", failed->c_str());
  return !failed;
}

// The text opens with the header line, so each later append lands below it. The frame time is
// narrowed to float here because FrameTime compares it with a float.
InputRecorder::InputRecorder(engine::World& world, const RecordingHeader& header, std::string file)
    : _world(world),
      _file(std::move(file)),
      _frameTime(static_cast<float>(header.frameTime)),
      _text(RecordingFile::HeaderLine(header)) {
  _world.system<engine::PointerInput>().SetFeedObserver([this](const engine::PointerInput::Event& e) {
    RecordedInput input;
    input.kind = RecordedInput::Kind::Pointer;
    input.pointer = e;
    Add(input);
  });
}

// The observer holds a bare `this`, so it must be taken off before the recorder goes.
InputRecorder::~InputRecorder() {
  if (auto* pointer = _world.findSystem<engine::PointerInput>()) pointer->SetFeedObserver(nullptr);
}

void InputRecorder::Add(RecordedInput input) {
  // Parse refuses a line after the end line, so input that comes after Finish is dropped.
  if (_finished) return;
  input.frame = _world.time().frameCount();
  _text += RecordingFile::InputLine(input);
}

void InputRecorder::BeforeFrame() {
  const std::pair<int32_t, int32_t> size{_world.screen().width, _world.screen().height};
  // `_screen` starts empty, so the first call records the size whatever it is.
  if (_screen == size) return;
  _screen = size;
  RecordedInput input;
  input.kind = RecordedInput::Kind::Screen;
  input.width = size.first;
  input.height = size.second;
  Add(input);
}

void InputRecorder::Keys(engine::Vector2 axes) {
  if (axes == _keys) return;
  _keys = axes;
  RecordedInput input;
  input.kind = RecordedInput::Kind::Keys;
  input.axes = axes;
  Add(input);
}

void InputRecorder::Focus(bool hasFocus) {
  RecordedInput input;
  input.kind = RecordedInput::Kind::Focus;
  input.on = hasFocus;
  Add(input);
}

void InputRecorder::Pause(bool paused) {
  RecordedInput input;
  input.kind = RecordedInput::Kind::Pause;
  input.on = paused;
  Add(input);
}

void InputRecorder::AdClick() {
  RecordedInput input;
  input.kind = RecordedInput::Kind::AdClick;
  Add(input);
}

float InputRecorder::FrameTime(int32_t targetFrameRate) {
  // A rate of 30 gives 1/30 second; 0 or a negative rate gives 1/60.
  const float dt = 1.0f / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : 60);
  if (dt == _frameTime) return dt;
  _frameTime = dt;
  RecordedInput input;
  input.kind = RecordedInput::Kind::FrameTime;
  input.frameTime = static_cast<double>(dt);
  Add(input);
  return dt;
}

bool InputRecorder::Finish(std::string& error) {
  // A second call writes the same text again without adding another end line.
  if (!_finished) {
    _finished = true;
    _text += RecordingFile::EndLine(_world.time().frameCount());
  }
  if (engine::FileSystem::WriteAllText(_file, _text) == engine::FileSystem::WriteResult::Written) return true;
  error = "cannot write the recording " + _file;
  return false;
}

}  // namespace app
