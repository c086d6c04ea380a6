#include "engine/services/JsonLinesFile.h"

#include <filesystem>
#include <fstream>

#include "engine/core/DebugLog.h"

namespace engine {

JsonLinesFile::JsonLinesFile(std::string path, DebugLog& log) : _path(std::move(path)), _log(log) {}

FileSystem::WriteResult JsonLinesFile::Append(const nlohmann::json& line) {
  // Texts handed in by callers may not be valid UTF-8; replacing the bad bytes keeps
  // the line (and the file) valid JSON instead of throwing.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::filesystem::path p(_path);
  bool ok = !p.has_parent_path() || FileSystem::CreateDirectories(p.parent_path().string());
  if (ok) {
    std::ofstream out(_path, std::ios::binary | std::ios::app);
    out << text << '\n';
    out.flush();
    ok = out.good();
  }
  if (!ok) {
    if (!_failureReported) _log.LogError("services: cannot append to " + _path + "; its events are not recorded");
    _failureReported = true;
    return FileSystem::WriteResult::Failed;
  }
  _failureReported = false;
  return FileSystem::WriteResult::Written;
}

}  // namespace engine
