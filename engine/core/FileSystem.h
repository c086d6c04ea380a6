#pragma once
// Whole-file text reads and writes, with folder creation.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::FileSystem {

enum class WriteResult { Written, Failed };

enum class ReadStatus {
  Read,      // `text` holds the whole file
  Missing,   // nothing at the path
  TooLarge,  // a regular file larger than the limit; nothing was read
  Failed,    // something is there but cannot be read (a folder, no permission, an I/O error)
};

// Which file a path named when it was looked at: two stamps are equal only when
// the path still names the same file, unchanged as far as the system can tell.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedSeconds = 0;
  int64_t modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

struct FileReading {
  ReadStatus status = ReadStatus::Missing;
  std::string text;
  std::string error;  // for TooLarge and Failed: why, in words
  FileStamp stamp;    // of the file read
};

bool Exists(const std::string& path);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadAllText(const std::string& path);
// The whole regular file at path, if it holds at most maxBytes; says why not otherwise.
FileReading ReadFile(const std::string& path, size_t maxBytes = SIZE_MAX);
// The stamp of what the path names now; nothing when it names nothing.
std::optional<FileStamp> StampOf(const std::string& path);
// The stamp of an open file.
std::optional<FileStamp> StampOfOpenFile(int fd);
// Writes the whole file, creating its folders first.
WriteResult WriteAllText(const std::string& path, const std::string& text);
bool CreateDirectories(const std::string& path);
// Why WriteAllText could not write a file at path, as far as can be told without
// writing it (a folder in its place, no permission on it or on the nearest folder
// that exists); nothing when it looks writable. Nothing is created or changed.
std::optional<std::string> WhyNotWritable(const std::string& path);

}  // namespace engine::FileSystem
