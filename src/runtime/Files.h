#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Result.h"

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

// The file system of the program: its folders, whole-file reads and atomic
// whole-file writes. Failures come back as results, never as exceptions.
class Files {
 public:
  // The folder of the running executable.
  static std::filesystem::path installDirectory();
  // The user's home folder ($HOME, else the password database).
  static std::filesystem::path homeDirectory();
  // The per-user private folder for saved data: $XDG_DATA_HOME/drelmoor, else
  // ~/.local/share/drelmoor, unless overridden. Made (mode 0700) on demand.
  static std::filesystem::path storageDirectory();
  // Replaces the storage folder (tests, the script driver's --storage); an
  // empty path goes back to the default.
  static void setStorageDirectory(std::filesystem::path directory);

  static Result<Bytes> readBytes(const std::filesystem::path& file);
  // The file's bytes as UTF-8 text; a leading byte-order mark is dropped.
  static Result<std::string> readText(const std::filesystem::path& file);

  // Replace the file's content all at once: the bytes go to a temporary file
  // in the same folder, are flushed to disk and renamed over the file. On any
  // failure the old content stays and the temporary file is gone. Only a
  // regular file or a path where nothing is yet is written: a device, a
  // folder, a pipe or a symbolic link there is left alone, with an error.
  static Result<void> writeBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
  // Writes the text's UTF-8 bytes, without a byte-order mark.
  static Result<void> writeText(const std::filesystem::path& file, std::string_view text);

  // Reads the file on the background worker; onComplete runs exactly once, on
  // the main thread (MainThreadQueue::shared), with the bytes or the error.
  static void readBytesInBackground(std::filesystem::path file, std::function<void(Result<Bytes>)> onComplete);
};

}  // namespace runtime
