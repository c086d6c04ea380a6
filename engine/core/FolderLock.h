#pragma once
// An exclusive lock on a data folder for as long as the object lives, so that two
// games never write one folder's files at once. The lock is the system's advisory
// lock on a file in the folder: it goes away with the process, however it ends.

#include <memory>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class Outcome { Locked, InUse, Failed };

  // Locks folder (which must exist) without waiting. InUse when another holder has it;
  // Failed (with the cause in `error`) when the lock file cannot be made.
  static std::unique_ptr<FolderLock> Acquire(const std::string& folder, Outcome& outcome, std::string& error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  static constexpr const char* kFileName = ".lock";

  // Takes over a descriptor that holds the lock (Acquire makes them).
  explicit FolderLock(int lockedFd) : _fd(lockedFd) {}

 private:
  int _fd;
};

}  // namespace engine
