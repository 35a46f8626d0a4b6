/*
 * Finds the program's install, home and storage folders, and reads and writes whole files, handing
 * failures back as a Result with a message. A write fills a temporary file beside the target and
 * then renames it over the target, so readers of that name see either the old content or the new,
 * not a half-written mix. Text calls go through the byte calls, and a background read runs the
 * same byte read on the shared worker. The storage folder override is the state shared between
 * callers, guarded by a mutex.
 */
#include "runtime/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

#include "runtime/BackgroundWorker.h"

namespace runtime {
namespace fs = std::filesystem;

namespace {

std::mutex storageMutex;
fs::path storageOverride;

// Takes the error number as an argument, so errno is read before the string building here can
// change it.
std::string failure(std::string_view what, const fs::path& file, int error) {
  return std::string(what) + " " + file.string() + ": " + std::strerror(error);
}

// A variable set to an empty text counts as unset, so callers fall through to their next choice.
const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// Closes a descriptor and removes the temporary file unless released.
struct TemporaryFile {
  int fd = -1;
  std::string path;
  bool keep = false;
  ~TemporaryFile() {
    if (fd >= 0) ::close(fd);
    if (!keep) ::unlink(path.c_str());
  }
};

// Only a regular file, or nothing, is replaced by a write: never a device, a
// folder, a pipe or a link (the link itself would be swapped for a file and
// what it points to left as it was).
// Gives why not, or nothing when the file may be replaced.
std::string unreplaceable(const fs::path& file) {
  struct stat status;
  if (::lstat(file.c_str(), &status) != 0) return errno == ENOENT ? "" : failure("can't write", file, errno);
  return S_ISREG(status.st_mode) ? "" : "can't replace " + file.string() + ": not a regular file";
}

// A write may take fewer bytes than asked: of 10 bytes with 4 taken, the loop goes on with the
// last 6. One interrupted by a signal before it wrote anything is tried again.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(std::size_t(written));
  }
  return true;
}

}  // namespace

fs::path Files::installDirectory() {
  // Worked out on the first call and kept, so a later change of the working directory doesn't
  // alter the fallback.
  static const fs::path directory = [] {
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return base ? fs::path(base.get()) : fs::current_path();
  }();
  return directory;
}

fs::path Files::homeDirectory() {
  if (const char* home = environment("HOME")) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return fs::current_path();
}

fs::path Files::storageDirectory() {
  fs::path directory;
  {
    // Held just for the copy, so the file system calls below run without the lock.
    std::lock_guard lock(storageMutex);
    directory = storageOverride;
  }
  if (directory.empty()) {
    const char* dataHome = environment("XDG_DATA_HOME");
    directory = (dataHome ? fs::path(dataHome) : homeDirectory() / ".local" / "share") / "drelmoor";
  }
  std::error_code ignored;
  // True only when the folder was made by this call: one that already exists keeps its
  // permissions. A failure isn't reported here, so the returned folder may not exist.
  if (fs::create_directories(directory, ignored)) ::chmod(directory.c_str(), 0700);
  return directory;
}

void Files::setStorageDirectory(fs::path directory) {
  std::lock_guard lock(storageMutex);
  storageOverride = std::move(directory);
}

Result<Bytes> Files::readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Result<Bytes>::failure(failure("can't open", file, errno));
  std::error_code error;
  // Opening a folder for reading can succeed on Linux, so it is told apart here rather than read
  // as a file.
  if (fs::is_directory(file, error)) return Result<Bytes>::failure(failure("can't read", file, EISDIR));
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Result<Bytes>::failure(failure("can't read", file, EIO));
  return bytes;
}

Result<std::string> Files::readText(const fs::path& file) {
  auto bytes = readBytes(file);
  if (!bytes) return Result<std::string>::failure(bytes.error());
  std::string_view text(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size());
  // Drops a leading UTF-8 byte order mark: the bytes EF BB BF 68 69 give "hi".
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return std::string(text);
}

Result<void> Files::writeBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (std::string why = unreplaceable(file); !why.empty()) return Result<void>::failure(why);
  TemporaryFile temporary;
  // In the target's own folder, because rename can't move a file across file systems. mkstemp
  // fills in the six X's in place, so the path then names the real file.
  temporary.path = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
  temporary.fd = ::mkstemp(temporary.path.data());
  if (temporary.fd < 0) {
    temporary.keep = true;  // nothing was made
    return Result<void>::failure(failure("can't write", file, errno));
  }
  // A replaced file keeps its permissions; a new one is private to the user.
  if (struct stat old; ::stat(file.c_str(), &old) == 0) ::fchmod(temporary.fd, old.st_mode & 07777);

  // Flushed before the rename, so that after a crash the new name doesn't stand for content that
  // never reached the disk.
  if (!writeAll(temporary.fd, bytes) || ::fsync(temporary.fd) != 0)
    return Result<void>::failure(failure("can't write", file, errno));
  int fd = temporary.fd;
  // Given up before closing, so the destructor doesn't close the same number again, even when
  // close fails.
  temporary.fd = -1;
  if (::close(fd) != 0) return Result<void>::failure(failure("can't write", file, errno));
  // Checked again, since the target may have changed while the bytes were being written.
  if (std::string why = unreplaceable(file); !why.empty()) return Result<void>::failure(why);
  if (::rename(temporary.path.c_str(), file.c_str()) != 0)
    return Result<void>::failure(failure("can't replace", file, errno));
  // The temporary name is gone after the rename, so there is nothing left to unlink.
  temporary.keep = true;

  // Make the rename itself durable.
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

Result<void> Files::writeText(const fs::path& file, std::string_view text) {
  return writeBytes(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Files::readBytesInBackground(fs::path file, std::function<void(Result<Bytes>)> onComplete) {
  BackgroundWorker::shared().runThen(
      [file = std::move(file)] {
        // An exception, such as running out of memory on a huge file, becomes a failed Result, so
        // onComplete is handed it like any other read error.
        try {
          return readBytes(file);
        } catch (const std::exception& error) {
          return Result<Bytes>::failure("can't read " + file.string() + ": " + error.what());
        }
      },
      std::move(onComplete));
}

}  // namespace runtime
