/*
 * Passes the game's file work on to the runtime and turns its results into the two forms callers
 * expect. Synchronous calls return normally or throw Error with the runtime's text; background
 * calls throw nothing for a failed read but hand the error text to the callback.
 */
#include "quorvel/util/FileUtility.h"

#include "quorvel/util/Utility.h"
#include "runtime/Files.h"
#include "runtime/Pictures.h"

namespace quorvel::util {

std::string FileUtility::applicationDirectory() { return runtime::Files::installDirectory().string(); }

std::string FileUtility::storageDirectory() { return runtime::Files::storageDirectory().string(); }

std::string FileUtility::readTextFromFile(const std::string& file) {
  auto text = runtime::Files::readText(file);
  if (!text) throw Error(text.error());
  // The text is a local about to go away, so it is moved out instead of copied.
  return std::move(text.value());
}

// Callers give the text first and the runtime takes the file first. Both are strings here, so
// mixing them up would still compile.
void FileUtility::writeTextToFile(const std::string& text, const std::string& file) {
  if (auto written = runtime::Files::writeText(file, text); !written) throw Error(written.error());
}

void FileUtility::writeBytesToFile(std::span<const std::uint8_t> bytes, const std::string& file) {
  if (auto written = runtime::Files::writeBytes(file, bytes); !written) throw Error(written.error());
}

void FileUtility::readBytesFromFile(const std::string& path, BytesDone onComplete) {
  // The callback is moved into the lambda because the read finishes after this function has
  // returned.
  runtime::Files::readBytesInBackground(path, [done = std::move(onComplete)](runtime::Result<runtime::Bytes> read) {
    // Tell failure by the error text, not by the bytes: an empty file also gives no bytes, but
    // with an empty error.
    if (read)
      Utility::execute(done, read.value(), std::string());
    else
      Utility::execute(done, Bytes(), read.error());
  });
}

void FileUtility::readBitmapFromFile(const std::string& file, BitmapDone onComplete) {
  // The background read delivers only pixels; the bitmap is made from them here, in the completion
  // callback.
  runtime::Pictures::readInBackground(file, [done = std::move(onComplete)](runtime::Result<runtime::SharedPixels> read) {
    if (read)
      Utility::execute(done, runtime::Bitmap::create(read.value(), true), std::string());
    else
      Utility::execute(done, std::shared_ptr<runtime::Bitmap>(), read.error());
  });
}

}  // namespace quorvel::util
