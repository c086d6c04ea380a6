#pragma once
// A recorded session: what it started from (the seed, the frame time, the game's
// version, the save and the settings that decide play) and every input it was given,
// each with the frame it came before. docs/replays.md describes the file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/PointerInput.h"

namespace app {

// The file format's own version; a change to what a line holds raises it.
inline constexpr int kRecordingFormat = 1;

struct RecordingHeader {
  int format = kRecordingFormat;
  std::string gameVersion;  // of the game that made it: a replay needs the same
  std::string command;      // what was recorded: "play" or "autoplay"
  uint64_t seed = 1;
  double frameTime = 1.0 / 60.0;  // each frame stepped the world by this much, unless an input says otherwise
  bool adsAvailable = true;
  std::optional<std::string> remoteConfig;  // the text of --remote-config, when one was given
  std::optional<std::string> startingSave;  // the save file as the session found it; none: a fresh game
};

// One input, fed before the world's frame `frame` (its frame count at the time).
struct RecordedInput {
  enum class Kind { Pointer, Keys, Focus, Pause, Screen, AdClick, FrameTime };
  uint64_t frame = 0;
  Kind kind = Kind::Pointer;
  engine::PointerInput::Event pointer{};  // Pointer
  engine::Vector2 axes;                   // Keys: the arrows and WASD as -1..1 per axis
  bool on = false;                        // Focus: has focus; Pause: paused
  int32_t width = 0;                      // Screen: the game's screen in pixels
  int32_t height = 0;
  double frameTime = 0.0;  // FrameTime: the frames from here on step the world by this much
};

struct Recording {
  RecordingHeader header;
  std::vector<RecordedInput> inputs;  // in the order fed; frames never go down
  uint64_t endFrame = 0;              // the frame count when the session ended
};

}  // namespace app
