/*
 * Finds the two service keys and remembers where each came from. Load reads the keys file once
 * into a map, then Resolve picks each key separately, trying the environment before the file and
 * checking the text with that key's form test. The results are stored as value and source pairs,
 * from which MissingKeys and Describe answer without reading anything again.
 */
#include "engine/services/ServiceKeys.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/DebugLog.h"
#include "engine/core/FileSystem.h"

namespace engine {

namespace {

const char* SourceName(KeySource source) {
  switch (source) {
    case KeySource::File:
      return "file";
    case KeySource::Environment:
      return "environment";
    case KeySource::Missing:
      return "missing";
  }
  // Reached only by a value outside the enumerators; the switch has no default, so a compiler can
  // warn when a new source is left out.
  return "missing";
}

// The keys services.json holds, as texts; other entries are left alone.
std::map<std::string, std::string> ReadKeyFile(const std::string& path, DebugLog& log) {
  std::map<std::string, std::string> keys;
  const auto text = FileSystem::ReadAllText(path);
  if (!text) return keys;
  // The false argument turns exceptions off: malformed text gives a discarded value, which the
  // next test catches.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    // The parser's message would quote the text around the error, which may be a key.
    log.LogWarning("service keys: " + path + " is not a JSON object; only the environment is used");
    return keys;
  }
  for (std::string_view name : {ServiceKeys::AdAppKeyName, ServiceKeys::AttributionKeyName}) {
    const auto it = j.find(std::string(name));
    if (it == j.end()) continue;
    // An entry such as the number 123 stays out of the map, so Resolve sees it as absent; the
    // environment can still supply that key.
    if (!it->is_string()) {
      log.LogWarning("service keys: " + std::string(name) + " in " + path + " must be a text; treated as missing");
      continue;
    }
    keys[std::string(name)] = it->get<std::string>();
  }
  return keys;
}

// The two fields change together: value is set exactly when source is not Missing.
struct Resolved {
  std::optional<std::string> value;
  KeySource source = KeySource::Missing;
};

// An empty text counts as not set and is passed over without a warning, in the environment and in
// the file alike. A variable in the wrong form does not end the search: if it holds 8 characters
// where 9 are needed, it is warned about, and a well-formed key in the file is still returned with
// source File.
Resolved Resolve(std::string_view name, std::string_view variable, bool (*isForm)(std::string_view),
                 const std::string& formText, const std::map<std::string, std::string>& fromFile,
                 const ServiceKeys::Environment& environment, DebugLog& log) {
  if (const auto env = environment(std::string(variable)); env && !env->empty()) {
    if (isForm(*env)) return {*env, KeySource::Environment};
    log.LogWarning("service keys: " + std::string(variable) + " is not " + formText + "; ignored");
  }
  if (const auto it = fromFile.find(std::string(name)); it != fromFile.end() && !it->second.empty()) {
    if (isForm(it->second)) return {it->second, KeySource::File};
    log.LogWarning("service keys: " + std::string(name) + " in the keys file is not " + formText +
                   "; treated as missing");
  }
  return {};
}

}  // namespace

ServiceKeys::Environment ServiceKeys::ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    // A null pointer means the variable is not set; one set to an empty text comes back as an
    // empty string, which Resolve skips. The copy keeps the result independent of later changes to
    // the environment.
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

ServiceKeys ServiceKeys::Load(const std::string& servicesJsonPath, DebugLog& log) {
  return Load(servicesJsonPath, log, ProcessEnvironment());
}

// Taking the lookup as a parameter lets a caller supply variables without touching the process
// environment. It must hold a callable, since Resolve calls it without a check.
ServiceKeys ServiceKeys::Load(const std::string& servicesJsonPath, DebugLog& log, const Environment& environment) {
  const auto fromFile = ReadKeyFile(servicesJsonPath, log);
  ServiceKeys keys;
  const Resolved ad = Resolve(AdAppKeyName, AdAppKeyVariable, &IsAdAppKeyForm, "9 lowercase hexadecimal characters",
                              fromFile, environment, log);
  const Resolved attribution = Resolve(AttributionKeyName, AttributionKeyVariable, &IsAttributionKeyForm,
                                       "32 upper-case letters and digits", fromFile, environment, log);
  keys._adAppKey = ad.value;
  keys._adAppKeySource = ad.source;
  keys._attributionDevKey = attribution.value;
  keys._attributionDevKeySource = attribution.source;
  return keys;
}

std::vector<std::string> ServiceKeys::MissingKeys() const {
  std::vector<std::string> missing;
  if (!_adAppKey) missing.emplace_back(AdAppKeyName);
  if (!_attributionDevKey) missing.emplace_back(AttributionKeyName);
  return missing;
}

std::string ServiceKeys::Describe() const {
  return std::string(AdAppKeyName) + ": " + SourceName(_adAppKeySource) + ", " + std::string(AttributionKeyName) +
         ": " + SourceName(_attributionDevKeySource);
}

// The length must match exactly, so a trailing line end copied along with a key makes 10
// characters and fails, as does an upper-case A.
bool ServiceKeys::IsAdAppKeyForm(std::string_view key) {
  return key.size() == 9 &&
         std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Letters go up to Z here, not just F, and lower-case ones fail.
bool ServiceKeys::IsAttributionKeyForm(std::string_view key) {
  return key.size() == 32 &&
         std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace engine
