#pragma once
// The debug log of one World: every line goes to the files opened for it and is
// kept in memory so tests can read them; standard error gets the lines from a
// chosen level up, or none (as made).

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

  // Every line on standard error, or none.
  void SetEchoToStderr(bool echo) { _echoFrom = echo ? static_cast<int>(LogLevel::Info) : kNoEcho; }
  // Lines of `lowest` and above on standard error.
  void EchoToStderrFrom(LogLevel lowest) { _echoFrom = static_cast<int>(lowest); }
  // Appends every later line to path as well; false when it cannot be opened. Each
  // file opened is written until the log ends.
  bool OpenFile(const std::string& path);

  const std::vector<LogLine>& lines() const { return _lines; }
  bool Contains(std::string_view fragment) const;
  void Clear() { _lines.clear(); }

 private:
  static constexpr int kNoEcho = static_cast<int>(LogLevel::Error) + 1;  // above every level

  std::vector<LogLine> _lines;
  std::vector<std::FILE*> _files;
  int _echoFrom = kNoEcho;
};

}  // namespace engine
