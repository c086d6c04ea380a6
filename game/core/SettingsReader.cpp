/*
 * Copies checked values out of a settings file's JSON into the caller's fields and keeps the first
 * fault it meets. Open parses the text and holds the tree; the readers then look their keys up
 * through Find, which notes each key path asked for. RejectUnknownKeys compares an object's keys
 * with those notes, so it must run after all reads of that object. Once a fault is kept, lookups
 * give nullptr and later faults are dropped, so a caller can read many fields in a row and check
 * ok() once at the end.
 */
#include "game/core/SettingsReader.h"

#include <cmath>
#include <limits>

#include "engine/core/DebugLog.h"
#include "engine/core/JsonValues.h"
#include "engine/tween/Ease.h"

namespace game {

namespace {

// A key path quoted in an error; an unknown key may be any text the file holds.
constexpr size_t kMaxKeyPathBytes = 120;

}  // namespace

// The pointer returned, and those Find hands out from it, point into _root: they last only as long
// as this reader and until the next Open.
const nlohmann::json* SettingsReader::Open(std::string_view text) {
  engine::JsonParse parsed = engine::ParseJson(text);
  if (!parsed.ok) {
    // A number too large for a double fails the parse too: name the key it stood at.
    if (parsed.keyPath.empty())
      FailWhole(SettingsLoadOutcome::NotJson, "not valid JSON (" + parsed.error + ")");
    else
      FailWhole(SettingsLoadOutcome::NotJson,
                "key \"" + parsed.keyPath + "\" cannot be read, not valid JSON (" + parsed.error + ")");
    return nullptr;
  }
  _root = std::move(parsed.value);
  if (!_root.is_object()) {
    FailWhole(SettingsLoadOutcome::NotJson, "must hold one JSON object");
    return nullptr;
  }
  return &_root;
}

// ok() looks at _error alone, so the outcome and the text are set together, and the text is never
// empty.
void SettingsReader::Fail(const std::string& keyPath, std::string_view problem) {
  if (!ok()) return;
  _outcome = SettingsLoadOutcome::BadValue;
  _error = _fileName + ": key \"" + engine::BoundedText(keyPath, kMaxKeyPathBytes) + "\" " + std::string(problem);
}

void SettingsReader::FailWhole(SettingsLoadOutcome outcome, std::string_view problem) {
  if (!ok()) return;
  _outcome = outcome;
  _error = _fileName + ": " + std::string(problem);
}

const nlohmann::json* SettingsReader::Find(const nlohmann::json& object, const std::string& path, const char* key) {
  if (!ok()) return nullptr;
  // The full path is noted, not the bare key: "lemonadeLevels[0]." and "price" give
  // "lemonadeLevels[0].price", so reading a key in one entry does not make it known in another.
  _asked.insert(path + key);
  const auto it = object.find(key);
  if (it == object.end()) {
    Fail(path + key, "missing");
    return nullptr;
  }
  return &*it;
}

void SettingsReader::Read(const nlohmann::json& object, const std::string& path, const char* key, float& out,
                          ValueRange range) {
  const nlohmann::json* value = Find(object, path, key);
  if (!value) return;
  if (!value->is_number()) return Fail(path + key, "must be a number");
  const double d = value->get<double>();
  // Checked while still a double, because converting a value beyond float's range is undefined;
  // 1e39 is refused here.
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return Fail(path + key, "is out of range");
  if (range == ValueRange::NotNegative && d < 0) return Fail(path + key, "must not be negative");
  out = static_cast<float>(d);
}

void SettingsReader::Read(const nlohmann::json& object, const std::string& path, const char* key, int32_t& out,
                          ValueRange range) {
  if (const nlohmann::json* value = Find(object, path, key)) TakeInt(*value, path + key, out, range);
}

void SettingsReader::TakeInt(const nlohmann::json& value, const std::string& keyPath, int32_t& out, ValueRange range) {
  // 7.5 is refused because trunc gives 7; a huge whole value such as 1e300 passes this test and is
  // left to the range check below.
  const bool whole =
      value.is_number_integer() || (value.is_number_float() && value.get<double>() == std::trunc(value.get<double>()));
  if (!whole) return Fail(keyPath, "must be a whole number");
  const std::optional<int32_t> n = engine::ToInt32(value);  // 7.0 is the whole number 7
  if (!n) return Fail(keyPath, "is out of range");
  if (range == ValueRange::NotNegative && *n < 0) return Fail(keyPath, "must not be negative");
  out = *n;
}

void SettingsReader::ReadEase(const nlohmann::json& object, const std::string& path, const char* key,
                              std::string& out) {
  const nlohmann::json* value = Find(object, path, key);
  if (!value) return;
  // The type is tested first because get_ref throws when the value is not a string.
  if (value->is_string() && engine::ParseEase(value->get_ref<const std::string&>())) {
    out = value->get<std::string>();
    return;
  }
  Fail(path + key,
       "must name an easing: Linear, or In, Out or InOut followed by Sine, Quad, Cubic, Quart, Quint, "
       "Expo, Circ, Elastic, Back or Bounce");
}

const nlohmann::json* SettingsReader::FindList(const nlohmann::json& object, const std::string& path, const char* key,
                                               size_t minimumEntries) {
  const nlohmann::json* list = Find(object, path, key);
  if (!list) return nullptr;
  if (!list->is_array()) {
    Fail(path + key, "must be a list");
    return nullptr;
  }
  // A minimum of 0 accepts an empty list.
  if (list->size() < minimumEntries) {
    Fail(path + key,
         "must hold at least " + std::to_string(minimumEntries) + (minimumEntries == 1 ? " entry" : " entries"));
    return nullptr;
  }
  return list;
}

void SettingsReader::ReadIntList(const nlohmann::json& object, const std::string& path, const char* key,
                                 std::vector<int32_t>& out, size_t minimumEntries) {
  const nlohmann::json* list = FindList(object, path, key, minimumEntries);
  if (!list) return;
  // Filled apart from out, so a bad entry halfway leaves the caller's list as it was.
  std::vector<int32_t> values(list->size(), 0);
  for (size_t i = 0; i < list->size() && ok(); ++i)
    TakeInt((*list)[i], path + key + "[" + std::to_string(i) + "]", values[i], ValueRange::NotNegative);
  if (ok()) out = std::move(values);
}

void SettingsReader::RejectUnknownKeys(const nlohmann::json& object, const std::string& path) {
  if (!ok()) return;
  // Looks only at this object's own keys; a nested object needs its own call with its own path.
  for (const auto& [key, value] : object.items())
    if (!_asked.contains(path + key)) return Fail(path + key, "is not a known setting");
}

}  // namespace game
