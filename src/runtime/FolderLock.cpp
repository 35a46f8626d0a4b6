/*
 * Takes an exclusive lock on the folder's own descriptor without waiting, and keeps that
 * descriptor open for the object's life, because closing it is what releases the lock.
 */
#include "runtime/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace runtime {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    problem_ = folder.string() + ": " + std::strerror(errno);
    return;
  }
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    outcome_ = Outcome::Held;
    return;
  }
  // Saved at once, since building the message may change errno.
  const int error = errno;
  outcome_ = error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
  problem_ = folder.string() + ": " + std::strerror(error);
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace runtime
