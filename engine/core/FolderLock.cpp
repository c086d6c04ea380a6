/*
 * Acquire takes an flock on a file in the folder and hands the descriptor to a FolderLock, whose
 * destructor releases the lock by closing it; the file stays behind.
 */
#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, Outcome& outcome, std::string& error) {
  const std::string path = folder + "/" + kFileName;
  // Without O_CLOEXEC a program started from this one would inherit the descriptor and could hold
  // the lock on.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    outcome = Outcome::Failed;
    error = "cannot make the lock file " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  int locked = 0;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int e = errno;
    ::close(fd);
    // The lock belongs to one opening of the file, so a second Acquire within this process also
    // gets InUse.
    outcome = e == EWOULDBLOCK ? Outcome::InUse : Outcome::Failed;
    error = e == EWOULDBLOCK ? "the data folder " + folder + " is in use by another running game"
                             : "cannot lock the data folder " + folder + ": " + std::strerror(e);
    return nullptr;
  }
  outcome = Outcome::Locked;
  return std::make_unique<FolderLock>(fd);
}

FolderLock::~FolderLock() { ::close(_fd); }

}  // namespace engine
