#pragma once
// An append-only log of JSON objects, one per line, as the local service backends
// keep them in the data folder. Each line is written and flushed at once, so a
// crash loses at most the line being written, and two writers may share a file.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FileSystem.h"

namespace engine {

class DebugLog;

class JsonLinesFile {
 public:
  JsonLinesFile(std::string path, DebugLog& log);

  // Creates the folders on first use. A failure is reported once in the log, and
  // later lines are still tried (the folder may come back).
  FileSystem::WriteResult Append(const nlohmann::json& line);
  const std::string& path() const { return _path; }

 private:
  std::string _path;
  DebugLog& _log;
  bool _failureReported = false;
};

}  // namespace engine
