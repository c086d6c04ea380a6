#include "engine/core/DebugLog.h"

namespace engine {

namespace {
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

DebugLog::DebugLog() = default;

DebugLog::~DebugLog() {
  if (_file) std::fclose(_file);
}

void DebugLog::Write(LogLevel level, std::string_view text) {
  _lines.push_back({level, std::string(text)});
  // Keep memory bounded in long runs; tests read far fewer lines than this.
  if (_lines.size() > 20000) _lines.erase(_lines.begin(), _lines.begin() + 10000);
  if (_echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  if (_file) {
    std::fprintf(_file, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(_file);
  }
}

bool DebugLog::OpenFile(const std::string& path) {
  if (_file) std::fclose(_file);
  _file = std::fopen(path.c_str(), "a");
  return _file != nullptr;
}

bool DebugLog::Contains(std::string_view fragment) const {
  for (const auto& l : _lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
