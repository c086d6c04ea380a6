#pragma once
// Reads the fields of a settings file out of its JSON, keeping the first fault as
// a message that names the file and the full key path ("stackUpgrade[2].stackLimit"),
// so a bad asset stops start-up with a clear reason instead of a default.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/core/SettingsLoadResult.h"

namespace game {

enum class ValueRange { Any, NotNegative };

class SettingsReader {
 public:
  explicit SettingsReader(std::string fileName) : _fileName(std::move(fileName)) {}

  // Parses the text as one JSON object; nullptr (with the fault kept) when it is not one.
  const nlohmann::json* Open(std::string_view text);

  // Each Read takes object[key] into out when the value is present and valid; else
  // it keeps the fault and leaves out alone. `path` is the key path of the object
  // ("" at the top, "lemonadeLevels[0]." in a list entry).
  void Read(const nlohmann::json& object, const std::string& path, const char* key, float& out,
            ValueRange range = ValueRange::NotNegative);
  void Read(const nlohmann::json& object, const std::string& path, const char* key, int32_t& out,
            ValueRange range = ValueRange::NotNegative);
  // An easing of the tweening layer, by name ("OutQuad").
  void ReadEase(const nlohmann::json& object, const std::string& path, const char* key, std::string& out);
  void ReadIntList(const nlohmann::json& object, const std::string& path, const char* key, std::vector<int32_t>& out,
                   size_t minimumEntries);
  // A list of records; readEntry(reader, entryObject, entryPath, record) reads one.
  template <class Record, class ReadEntry>
  void ReadRecordList(const nlohmann::json& object, const std::string& path, const char* key, std::vector<Record>& out,
                      size_t minimumEntries, ReadEntry readEntry);

  // Keys of the object that no Read asked for: most likely a misspelt setting.
  void RejectUnknownKeys(const nlohmann::json& object, const std::string& path);

  void Fail(const std::string& keyPath, std::string_view problem);
  void FailWhole(SettingsLoadOutcome outcome, std::string_view problem);

  bool ok() const { return _error.empty(); }
  SettingsLoadOutcome outcome() const { return _outcome; }
  const std::string& error() const { return _error; }

 private:
  const nlohmann::json* Find(const nlohmann::json& object, const std::string& path, const char* key);
  const nlohmann::json* FindList(const nlohmann::json& object, const std::string& path, const char* key,
                                 size_t minimumEntries);
  void TakeInt(const nlohmann::json& value, const std::string& keyPath, int32_t& out, ValueRange range);

  std::string _fileName;
  nlohmann::json _root;
  std::unordered_set<std::string> _asked;
  SettingsLoadOutcome _outcome = SettingsLoadOutcome::Loaded;
  std::string _error;
};

template <class Record, class ReadEntry>
void SettingsReader::ReadRecordList(const nlohmann::json& object, const std::string& path, const char* key,
                                    std::vector<Record>& out, size_t minimumEntries, ReadEntry readEntry) {
  const nlohmann::json* list = FindList(object, path, key, minimumEntries);
  if (!list) return;
  std::vector<Record> records;
  for (size_t i = 0; i < list->size() && ok(); ++i) {
    const std::string entryPath = path + key + "[" + std::to_string(i) + "]";
    const nlohmann::json& entry = (*list)[i];
    if (!entry.is_object()) {
      Fail(entryPath, "must be an object");
      return;
    }
    Record record{};
    readEntry(*this, entry, entryPath + ".", record);
    RejectUnknownKeys(entry, entryPath + ".");
    records.push_back(record);
  }
  if (ok()) out = std::move(records);
}

}  // namespace game
