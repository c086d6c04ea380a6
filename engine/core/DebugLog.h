#pragma once
// The debug log of one World: lines go to standard error (unless quiet), to an
// optional file, and are kept in memory so tests can read them.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// text, or its first maxBytes (cut at a character boundary) followed by "... (N bytes)".
std::string BoundedText(std::string_view text, size_t maxBytes);

struct LogLine {
  LogLevel level;
  std::string text;
};

class DebugLog {
 public:
  // Longer lines are cut (BoundedText): a line may quote what a damaged file holds.
  static constexpr size_t kMaxLineBytes = 2000;

  DebugLog();
  ~DebugLog();
  DebugLog(const DebugLog&) = delete;
  DebugLog& operator=(const DebugLog&) = delete;

  void Log(std::string_view text) { Write(LogLevel::Info, text); }
  void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
  void LogError(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  void SetEchoToStderr(bool echo) { _echo = echo; }
  // Appends every later line to path; false when it cannot be opened.
  bool OpenFile(const std::string& path);

  const std::vector<LogLine>& lines() const { return _lines; }
  bool Contains(std::string_view fragment) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<LogLine> _lines;
  std::FILE* _file = nullptr;
  bool _echo = false;
};

}  // namespace engine
