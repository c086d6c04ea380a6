/*
 * Turns the sound choices into JSON and back. Read loads the text and passes it to Parse, which
 * starts from default levels and lets ReadFlag and ReadVolume overwrite just the values that hold
 * up, so one bad entry leaves the others in force. Complaints gather in one string that becomes
 * the warning, which Read then wraps with the path. Write puts the text from ToJson in place of
 * the old file only once it is complete.
 */
#include "game/audio/SoundSettingsFile.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/JsonValues.h"

namespace game {

namespace {

void ReadFlag(const nlohmann::json& object, const char* key, bool& into, std::string& problems) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  if (it->is_boolean()) {
    into = it->get<bool>();
    return;
  }
  // Several complaints are joined with "; ", and `into` keeps the value it came with.
  problems += std::string(problems.empty() ? "" : "; ") + "\"" + key + "\" is " + engine::DescribeJson(*it) +
              ", not true or false";
}

void ReadVolume(const nlohmann::json& object, float& into, std::string& problems) {
  const auto it = object.find("volume");
  if (it == object.end()) return;
  // A value that is no number becomes NaN, so the single test below refuses it together with
  // numbers out of range such as 1.2.
  const double value = it->is_number() ? it->get<double>() : NAN;
  if (std::isfinite(value) && value >= 0.0 && value <= 1.0) {
    into = static_cast<float>(value);
    return;
  }
  problems += std::string(problems.empty() ? "" : "; ") + "\"volume\" is " + engine::DescribeJson(*it) +
              ", not a number from 0 to 1";
}

}  // namespace

std::string SoundSettingsFile::PathIn(const std::string& dataFolder) {
  return (std::filesystem::path(dataFolder) / "Saves" / kFileName).string();
}

SoundSettingsReading SoundSettingsFile::Parse(const std::string& text) {
  SoundSettingsReading reading;
  const engine::JsonParse parsed = engine::ParseJson(text);
  if (!parsed.ok || !parsed.value.is_object()) {
    reading.warning = parsed.ok ? "it holds " + engine::DescribeJson(parsed.value) + ", not an object"
                                : "it is not JSON (" + parsed.error + ")";
    return reading;
  }
  std::string problems;
  ReadFlag(parsed.value, "sound", reading.levels.soundOn, problems);
  ReadFlag(parsed.value, "music", reading.levels.musicOn, problems);
  ReadVolume(parsed.value, reading.levels.volume, problems);
  if (!problems.empty()) reading.warning = problems;
  return reading;
}

SoundSettingsReading SoundSettingsFile::Read(const std::string& path) {
  const engine::FileSystem::FileReading file = engine::FileSystem::ReadFile(path, kMaxBytes);
  if (file.status == engine::FileSystem::ReadStatus::Missing) return {};
  SoundSettingsReading reading;
  if (file.status != engine::FileSystem::ReadStatus::Read)
    reading.warning = "it cannot be read: " + file.error;
  else
    reading = Parse(file.text);
  // Covers both sources of a warning, the failed read and the faults Parse found.
  if (reading.warning)
    *reading.warning = "The sound settings " + path + " are damaged (" + *reading.warning +
                       "); using the defaults for what cannot be read";
  return reading;
}

// The rounding also hides the float's own error: 0.8f widens to about 0.80000001, times 100 rounds
// to 80, and 0.8 is written.
std::string SoundSettingsFile::ToJson(const engine::AudioLevels& levels) {
  // Two decimals are as fine as a slider is set.
  const double volume = std::round(static_cast<double>(levels.volume) * 100.0) / 100.0;
  return nlohmann::json{{"sound", levels.soundOn}, {"music", levels.musicOn}, {"volume", volume}}.dump() + "\n";
}

std::optional<std::string> SoundSettingsFile::Write(const std::string& path, const engine::AudioLevels& levels) {
  // The temporary file lies in the same folder, so the rename need not cross file systems, and a
  // failed write leaves the old settings as they were.
  const std::string temporary = path + ".tmp";
  if (engine::FileSystem::WriteAllText(temporary, ToJson(levels)) != engine::FileSystem::WriteResult::Written)
    return engine::FileSystem::WhyNotWritable(temporary).value_or("the file could not be written");
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    // Passing `error` again selects the overload that reports failure instead of throwing; its
    // earlier value is not needed, as the returned text is fixed.
    std::filesystem::remove(temporary, error);
    return "it could not take the place of the old one";
  }
  return std::nullopt;
}

}  // namespace game
