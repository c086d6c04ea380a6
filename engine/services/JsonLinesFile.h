#pragma once
// An append-only log of JSON objects, one per line, as the local service backends
// keep them in the data folder. Each line is written whole or not at all: a write
// that comes back short (a full disk) is cut off again, and a broken last line that
// an earlier game left (it ended mid-write) is cut off before the first append.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"

namespace engine {

class DebugLog;

struct JsonLines {
  std::vector<nlohmann::json> objects;
  size_t unreadable = 0;  // whole lines that are not JSON objects
};

class JsonLinesFile {
 public:
  JsonLinesFile(std::string path, DebugLog& log);

  // Creates the folders when missing. A failure is reported once in the log, and
  // later lines are still tried (the folder may come back, the disk may have room).
  FileSystem::WriteResult Append(const nlohmann::json& line);
  const std::string& path() const { return _path; }

  // The objects of a JSON-lines file in order; a last line without its line end (a
  // writer that ended mid-line) is left out. A missing file holds none.
  static JsonLines Read(const std::string& path);

 private:
  bool CutBrokenLastLine(int fd);

  std::string _path;
  DebugLog& _log;
  bool _failureReported = false;
  bool _tailChecked = false;
};

}  // namespace engine
