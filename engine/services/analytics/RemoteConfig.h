#pragma once
// The remote configuration: text values by key, read from a JSON file (one flat
// object; numbers and booleans are kept as their text). A value comes from the file
// when it has the key, else from the installed defaults, else from the caller's
// default. Until Load runs the configuration is not ready, and every read gives a
// default, which is all the do-nothing service would do.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class DebugLog;

enum class RemoteConfigRead { Read, Missing, Malformed };

class RemoteConfig {
 public:
  explicit RemoteConfig(DebugLog& log);

  // Reads the configuration. A missing file leaves the defaults in force; a malformed
  // one is reported with a warning and the defaults stay in force. Either way the
  // configuration is ready afterwards: the answer is settled.
  RemoteConfigRead Load(const std::string& path);
  // Parses text as a configuration file would be (path only names it in warnings).
  RemoteConfigRead LoadText(const std::string& text, const std::string& sourceName);

  // Defaults shipped with the game, e.g. assets/remote_config_defaults.json; they do
  // not make the configuration ready.
  RemoteConfigRead InstallDefaults(const std::string& path);
  void InstallDefault(std::string key, std::string value) { _defaults[std::move(key)] = std::move(value); }

  bool IsReady() const { return _ready; }
  std::string GetValue(std::string_view key, std::string_view defaultValue) const;
  bool HasKey(std::string_view key) const;
  const std::map<std::string, std::string, std::less<>>& values() const { return _values; }

 private:
  // Fills `into` from a JSON object; false (with a warning) when the text is not one.
  bool Parse(const std::string& text, const std::string& sourceName,
             std::map<std::string, std::string, std::less<>>& into);

  DebugLog& _log;
  std::map<std::string, std::string, std::less<>> _values;
  std::map<std::string, std::string, std::less<>> _defaults;
  bool _ready = false;
};

}  // namespace engine
