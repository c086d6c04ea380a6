/*
 * Appends JSON values to a file as lines and reads such a file back. Append opens and closes the
 * file on each call and, before its first write, has CutBrokenLastLine remove an unfinished tail
 * so that new text does not join onto it. AppendWhole then writes and undoes a partial write. Read
 * is static, shares none of this state, and skips an unfinished tail without cutting it.
 */
#include "engine/services/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/DebugLog.h"
#include "engine/core/JsonValues.h"

namespace engine {

namespace {

// Read access is needed too, because CutBrokenLastLine looks at the tail through this descriptor.
// O_APPEND puts each write at the current end of the file.
int OpenForAppend(const std::string& path) {
  return ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

// Writes all of text at the end of the file; on failure the file is cut back to its old length.
bool AppendWhole(int fd, const std::string& text) {
  const off_t start = ::lseek(fd, 0, SEEK_END);
  if (start < 0) return false;
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // With 100 bytes in the file and 40 of 60 written before the failure, this cuts it back to
      // 100.
      if (written > 0) (void)::ftruncate(fd, start);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::string path, DebugLog& log) : _path(std::move(path)), _log(log) {}

FileSystem::WriteResult JsonLinesFile::Append(const nlohmann::json& line) {
  // Texts handed in by callers may not be valid UTF-8; replacing the bad bytes keeps
  // the line (and the file) valid JSON instead of throwing.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  int fd = OpenForAppend(_path);
  if (fd < 0 && errno == ENOENT) {
    const std::filesystem::path p(_path);
    if (p.has_parent_path() && FileSystem::CreateDirectories(p.parent_path().string())) fd = OpenForAppend(_path);
  }
  bool ok = fd >= 0;
  // _tailChecked turns true only once a check succeeds; after a failed one nothing is written and
  // the next Append checks again.
  if (ok && !_tailChecked) ok = CutBrokenLastLine(fd);
  if (ok) ok = AppendWhole(fd, text);
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (!ok) {
    if (!_failureReported) _log.LogError("services: cannot append to " + _path + "; its events are not recorded");
    _failureReported = true;
    return FileSystem::WriteResult::Failed;
  }
  // A success re-arms the report, so a later run of failures is logged again.
  _failureReported = false;
  return FileSystem::WriteResult::Written;
}

bool JsonLinesFile::CutBrokenLastLine(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  off_t end = st.st_size;
  // An empty file keeps this starting value and so counts as ending in a whole line.
  char last = '\n';
  if (end > 0 && ::pread(fd, &last, 1, end - 1) != 1) return false;
  if (last != '\n') {
    // Back to just after the last whole line (or the start).
    off_t keep = 0;
    char chunk[4096];
    // Searches backwards chunk by chunk; a newline found makes keep at least 1, so 0 means none
    // yet. In 10000 bytes with the last newline at 6000, the first chunk starts at 5904, i stops
    // at 96 and keep becomes 6001. Without any newline keep stays 0 and the file is emptied.
    for (off_t at = end; at > 0 && keep == 0;) {
      const off_t from = at > static_cast<off_t>(sizeof chunk) ? at - static_cast<off_t>(sizeof chunk) : 0;
      const ssize_t n = ::pread(fd, chunk, static_cast<size_t>(at - from), from);
      if (n <= 0) return false;
      for (ssize_t i = n - 1; i >= 0; --i)
        if (chunk[i] == '\n') {
          keep = from + i + 1;
          break;
        }
      at = from;
    }
    if (::ftruncate(fd, keep) != 0) return false;
    _log.LogWarning("services: " + _path + " ended in a broken line (" + std::to_string(end - keep) +
                    " bytes), which is cut off");
  }
  _tailChecked = true;
  return true;
}

JsonLines JsonLinesFile::Read(const std::string& path) {
  JsonLines result;
  const FileSystem::FileReading file = FileSystem::ReadFile(path);
  if (file.status != FileSystem::ReadStatus::Read) return result;
  const std::string& text = file.text;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = text.find('\n', begin);
    if (end == std::string::npos) break;  // the broken last line
    JsonParse parsed = ParseJson(std::string_view(text).substr(begin, end - begin));
    if (parsed.ok && parsed.value.is_object())
      result.objects.push_back(std::move(parsed.value));
    else
      ++result.unreadable;
    begin = end + 1;
  }
  return result;
}

}  // namespace engine
