#pragma once
// The player's sound choices on disk: a small JSON object of its own beside the
// save ({"sound":true,"music":true,"volume":0.8}), so the save's format stays as it
// is. Read leniently: a file that is missing gives the defaults quietly; one that
// is not such an object, or a value of the wrong kind, gives the defaults for what
// it lacks and a warning, and nothing else is touched. Written whole through a
// temporary file and a rename.

#include <optional>
#include <string>

#include "engine/audio/AudioLevels.h"

namespace game {

struct SoundSettingsReading {
  engine::AudioLevels levels;
  std::optional<std::string> warning;  // what was wrong with the file, for the log
};

namespace SoundSettingsFile {

inline constexpr const char* kFileName = "sound_settings.json";
inline constexpr size_t kMaxBytes = 64 * 1024;

// The file in the data folder: beside the save, in Saves/.
std::string PathIn(const std::string& dataFolder);
SoundSettingsReading Parse(const std::string& text);
SoundSettingsReading Read(const std::string& path);
std::string ToJson(const engine::AudioLevels& levels);
// Why the file could not be written, or nothing when it was.
std::optional<std::string> Write(const std::string& path, const engine::AudioLevels& levels);

}  // namespace SoundSettingsFile

}  // namespace game
