/*
 * Cuts a message once with BoundedText, then passes that one text to standard error, to the opened
 * files and last to the lines in memory, which take it by move. The level filters standard error
 * alone. OpenFile adds handles that this object owns until its destructor closes them.
 */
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

std::string BoundedText(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // Here text is longer than maxBytes, so text[cut] is in range. For "aé" (3 bytes) and maxBytes
  // 2, text[2] is a continuation byte, so cut falls to 1 and the result is "a... (3 bytes)".
  size_t cut = maxBytes;
  // Back off continuation bytes so that a UTF-8 character is never split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

DebugLog::DebugLog() = default;

DebugLog::~DebugLog() {
  for (std::FILE* file : _files) std::fclose(file);
}

void DebugLog::Write(LogLevel level, std::string_view whole) {
  std::string text = BoundedText(whole, kMaxLineBytes);
  const int length = static_cast<int>(text.size());
  if (static_cast<int>(level) >= _echoFrom) std::fprintf(stderr, "%s%.*s\n", Prefix(level), length, text.data());
  for (std::FILE* file : _files) {
    std::fprintf(file, "%s%.*s\n", Prefix(level), length, text.data());
    // Flushing each line keeps it out of the process's own buffer, where a crash would lose it.
    std::fflush(file);
  }
  _lines.push_back({level, std::move(text)});
  // Keep memory bounded in long runs; tests read far fewer lines than this.
  if (_lines.size() > 20000) _lines.erase(_lines.begin(), _lines.begin() + 10000);
}

bool DebugLog::OpenFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) return false;
  _files.push_back(file);
  return true;
}

bool DebugLog::Contains(std::string_view fragment) const {
  for (const auto& l : _lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
