/*
 * Reads, writes and examines files by path, turning file errors into statuses, empty optionals or
 * words. ReadFile does the reading and ReadAllText narrows its result to text or nothing. Its
 * stamp is built by the same StampFrom as those of StampOf and StampOfOpenFile, so a caller can
 * compare them to learn whether a path still names the file that was read. No state is kept
 * between calls.
 */
#include "engine/core/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine::FileSystem {

namespace fs = std::filesystem;

namespace {

FileStamp StampFrom(const struct stat& st) {
  // The values are matched to FileStamp's fields by position, so the two orders must change
  // together.
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
          static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

FileReading Failure(ReadStatus status, std::string error) {
  FileReading r;
  r.status = status;
  r.error = std::move(error);
  return r;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::optional<std::string> ReadAllText(const std::string& path) {
  FileReading r = ReadFile(path);
  if (r.status != ReadStatus::Read) return std::nullopt;
  // A member of a local is not moved by a plain return, so without std::move the whole text would
  // be copied.
  return std::move(r.text);
}

FileReading ReadFile(const std::string& path, size_t maxBytes) {
  // Not blocking: a named pipe in a file's place must be refused, not waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A path through a file that is not a folder names nothing, as a missing file does.
    if (errno == ENOENT || errno == ENOTDIR) return Failure(ReadStatus::Missing, std::strerror(errno));
    return Failure(ReadStatus::Failed, std::strerror(errno));
  }
  struct stat st {};
  // Asking the open descriptor rather than the path ties the checks, the stamp and the bytes to
  // one file, even if the path is given to another file meanwhile.
  if (::fstat(fd, &st) != 0) {
    // close may overwrite errno, so the cause is saved first.
    const int e = errno;
    ::close(fd);
    return Failure(ReadStatus::Failed, std::strerror(e));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return Failure(ReadStatus::Failed, S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file");
  }
  // A file of exactly maxBytes passes.
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return Failure(ReadStatus::TooLarge, "holds " + std::to_string(st.st_size) + " bytes, more than the " +
                                             std::to_string(maxBytes) + " allowed");
  }
  FileReading r;
  // Stamped before the bytes are read, so a change made during the read is not hidden in this
  // stamp.
  r.stamp = StampFrom(st);
  // One byte more than the size so that a single read sees the end; the file may
  // also have grown since it was looked at.
  r.text.resize(static_cast<size_t>(st.st_size) + 1);
  size_t got = 0;
  for (;;) {
    if (got == r.text.size()) {
      if (r.text.size() > maxBytes) {
        ::close(fd);
        return Failure(ReadStatus::TooLarge, "grew beyond the " + std::to_string(maxBytes) + " bytes allowed");
      }
      r.text.resize(std::min(maxBytes + 1, r.text.size() * 2));
    }
    const ssize_t n = ::read(fd, r.text.data() + got, r.text.size() - got);
    // A signal arrived before any byte did; got is unchanged, so the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      return Failure(ReadStatus::Failed, std::strerror(e));
    }
    // Zero bytes means the end of the file. A 10-byte file gets an 11-byte buffer: the first read
    // brings 10, the next brings 0 and ends the loop.
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  // Drops the spare byte, and more if the file shrank after its size was taken.
  r.text.resize(got);
  r.status = ReadStatus::Read;
  return r;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, as the open in ReadFile does, so both stamp the target.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return StampFrom(st);
}

std::optional<FileStamp> StampOfOpenFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  return StampFrom(st);
}

bool CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories returns false for a folder that already exists, so success is judged by
  // what is there afterwards.
  return fs::is_directory(path, ec);
}

std::optional<std::string> WhyNotWritable(const std::string& path) {
  std::error_code ec;
  const fs::path p(path);
  if (fs::is_directory(p, ec)) return "a folder is in its place";
  if (fs::exists(p, ec)) {
    // WriteAllText opens an existing file in place, so the file's own permission decides and not
    // its folder's.
    if (::access(path.c_str(), W_OK) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
  }
  // The folders that WriteAllText would make are made in the nearest one that exists.
  fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
  while (!fs::exists(folder, ec) && folder.has_parent_path() && folder != folder.parent_path())
    folder = folder.parent_path();
  if (!fs::is_directory(folder, ec)) return "its folder " + folder.string() + " is not a folder";
  // Making an entry in a folder takes both write and search permission.
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "cannot write in " + folder.string() + ": " + std::strerror(errno);
  return std::nullopt;
}

WriteResult WriteAllText(const std::string& path, const std::string& text) {
  const fs::path p(path);
  // An ofstream makes no folders, so they come first; a bare file name has no parent and goes
  // straight to the opening.
  if (p.has_parent_path() && !CreateDirectories(p.parent_path().string())) return WriteResult::Failed;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return WriteResult::Failed;
  out << text;
  // Flushing before the check lets an error such as a full disk show in good(); left to the
  // destructor, it would go unreported.
  out.flush();
  return out.good() ? WriteResult::Written : WriteResult::Failed;
}

}  // namespace engine::FileSystem
