/*
 * Reads flat JSON objects into two text maps: _values for the loaded configuration and _defaults
 * for what it falls back on. Load and LoadText replace _values as a whole and set _ready, even on
 * failure, while InstallDefaults merges into _defaults and leaves _ready alone. Both paths go
 * through Parse, and GetValue searches the maps in that order.
 */
#include "engine/services/analytics/RemoteConfig.h"

#include "engine/core/DebugLog.h"
#include "engine/core/FileSystem.h"
#include "engine/core/JsonValues.h"

namespace engine {

RemoteConfig::RemoteConfig(DebugLog& log) : _log(log) {}

RemoteConfigRead RemoteConfig::Load(const std::string& path) {
  const auto text = FileSystem::ReadAllText(path);
  if (!text) {
    // Values from an earlier load go too, so that only defaults answer from here on.
    _values.clear();
    _ready = true;
    _log.Log("remote config: no file at " + path + "; defaults in force");
    return RemoteConfigRead::Missing;
  }
  return LoadText(*text, path);
}

RemoteConfigRead RemoteConfig::LoadText(const std::string& text, const std::string& sourceName) {
  std::map<std::string, std::string, std::less<>> read;
  const bool ok = Parse(text, sourceName, read);
  // A malformed file must not leave half of itself behind: all of it or none.
  _values = ok ? std::move(read) : decltype(_values){};
  _ready = true;
  return ok ? RemoteConfigRead::Read : RemoteConfigRead::Malformed;
}

RemoteConfigRead RemoteConfig::InstallDefaults(const std::string& path) {
  const auto text = FileSystem::ReadAllText(path);
  if (!text) {
    _log.LogWarning("remote config: no defaults file at " + path);
    return RemoteConfigRead::Missing;
  }
  // Parsed into a local map first, so a malformed file leaves the installed defaults untouched.
  std::map<std::string, std::string, std::less<>> read;
  if (!Parse(*text, path, read)) return RemoteConfigRead::Malformed;
  // Keys in the file replace earlier defaults; those it does not mention stay.
  for (auto& [key, value] : read) _defaults[key] = std::move(value);
  return RemoteConfigRead::Read;
}

std::string RemoteConfig::GetValue(std::string_view key, std::string_view defaultValue) const {
  if (auto it = _values.find(key); it != _values.end()) return it->second;
  if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
  return std::string(defaultValue);
}

// True also for a key that has only an installed default.
bool RemoteConfig::HasKey(std::string_view key) const { return _values.contains(key) || _defaults.contains(key); }

bool RemoteConfig::Parse(const std::string& text, const std::string& sourceName,
                         std::map<std::string, std::string, std::less<>>& into) {
  const JsonParse parsed = ParseJson(text);
  if (!parsed.ok) {
    const std::string where = parsed.keyPath.empty() ? "" : " at key \"" + parsed.keyPath + "\"";
    _log.LogWarning("remote config: " + sourceName + " is not valid JSON" + where + " (" + parsed.error +
                    "); defaults in force");
    return false;
  }
  const nlohmann::json& j = parsed.value;
  if (!j.is_object()) {
    _log.LogWarning("remote config: " + sourceName + " must hold one JSON object of keys to values; defaults in force");
    return false;
  }
  // A value of another kind, null included, is skipped without failing the parse: {"a": 5, "b":
  // [1]} stores a as "5", warns about b and still returns true.
  for (const auto& [key, value] : j.items()) {
    if (value.is_string()) {
      into[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      into[key] = value.dump();
    } else {
      _log.LogWarning("remote config: " + sourceName + ": key \"" + key +
                      "\" must be a text, number or boolean; its default stays in force");
    }
  }
  return true;
}

}  // namespace engine
