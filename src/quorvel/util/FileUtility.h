#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Bitmap.h"

namespace quorvel::util {

// Every file the game touches goes through here: text and byte reads and
// writes, pictures, and the install and storage folders. Writes replace a
// file all at once (the runtime writes a temporary file and renames it).
class FileUtility {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // A background read hands over its result, or an error text (then the
  // bytes or the picture are empty).
  using BytesDone = std::function<void(const Bytes& bytes, const std::string& error)>;
  using BitmapDone = std::function<void(std::shared_ptr<runtime::Bitmap> picture, const std::string& error)>;

  // A synchronous read or write that failed.
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  static constexpr const char* FILE_MODE_READ = "read";
  static constexpr const char* FILE_MODE_WRITE = "write";
  static constexpr const char* FILE_MODE_UPDATE = "update";
  static constexpr const char* FILE_MODE_APPEND = "append";

  // The desktop always has a file system.
  static bool isSupported() { return true; }

  static std::string applicationDirectory();
  static std::string storageDirectory();

  // These throw Error when the file can't be read or written.
  static std::string readTextFromFile(const std::string& file);
  static void writeTextToFile(const std::string& text, const std::string& file);
  static void writeBytesToFile(std::span<const std::uint8_t> bytes, const std::string& file);

  // Read in the background; onComplete runs once on the main thread between
  // frames, with the result or the error.
  static void readBytesFromFile(const std::string& path, BytesDone onComplete);
  static void readBitmapFromFile(const std::string& file, BitmapDone onComplete);
};

}  // namespace quorvel::util
