#pragma once
// The keys the outside services start with: the ad mediation's application key and
// the install attribution's API key. Read from assets/services.json, each
// overridden by its environment variable when that is set. A key that is absent,
// empty or not in its service's form is missing; the caller warns and leaves that
// service off. Key values are never logged: messages name the key, not its text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DebugLog;

enum class KeySource { Missing, File, Environment };

class ServiceKeys {
 public:
  static constexpr std::string_view AdAppKeyName = "adAppKey";
  static constexpr std::string_view AttributionKeyName = "attributionDevKey";
  static constexpr std::string_view AdAppKeyVariable = "JUICESTAND_AD_APP_KEY";
  static constexpr std::string_view AttributionKeyVariable = "JUICESTAND_ATTRIBUTION_KEY";

  // Looks an environment variable up; nothing when it is not set.
  using Environment = std::function<std::optional<std::string>(const std::string& name)>;
  static Environment ProcessEnvironment();

  // A missing file is no error (the environment may hold both keys); a malformed
  // one is reported with a warning and only the environment counts.
  static ServiceKeys Load(const std::string& servicesJsonPath, DebugLog& log);
  static ServiceKeys Load(const std::string& servicesJsonPath, DebugLog& log, const Environment& environment);

  // The ad mediation key: 9 lowercase hexadecimal characters.
  const std::optional<std::string>& adAppKey() const { return _adAppKey; }
  // The install attribution key: 32 upper-case letters and digits.
  const std::optional<std::string>& attributionDevKey() const { return _attributionDevKey; }
  KeySource adAppKeySource() const { return _adAppKeySource; }
  KeySource attributionDevKeySource() const { return _attributionDevKeySource; }

  // Names of the keys that are missing, for the caller's warning.
  std::vector<std::string> MissingKeys() const;
  // Where each key came from, safe to log: "adAppKey: file, attributionDevKey: missing".
  std::string Describe() const;

  static bool IsAdAppKeyForm(std::string_view key);
  static bool IsAttributionKeyForm(std::string_view key);

 private:
  std::optional<std::string> _adAppKey;
  std::optional<std::string> _attributionDevKey;
  KeySource _adAppKeySource = KeySource::Missing;
  KeySource _attributionDevKeySource = KeySource::Missing;
};

}  // namespace engine
