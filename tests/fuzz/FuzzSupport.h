#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "quorvel/core/Session.h"
#include "runtime/MainThreadQueue.h"

// What the harnesses share: the run's session, a scratch folder of the
// process, files written from an input, and the main-thread queue drained as
// the frame loop would.
namespace fuzzsupport {

// The harness's run, like the program's: one session from before its set-up
// until the process ends (never ended, so nothing it holds outlives the
// runtime it uses).
inline quorvel::core::Session* const runSession = new quorvel::core::Session();

// A fresh folder of this process, removed when it ends.
inline const std::filesystem::path& scratch() {
  static const struct Folder {
    std::filesystem::path path;
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "drelmoor-fuzz-XXXXXX").string();
      path = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
    }
    ~Folder() {
      std::error_code ignored;
      if (path != std::filesystem::temp_directory_path()) std::filesystem::remove_all(path, ignored);
    }
  } folder;
  return folder.path;
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Writes the input to that file of the scratch folder and gives its path.
inline std::filesystem::path writeFile(const std::filesystem::path& relative, const std::uint8_t* data,
                                       std::size_t size) {
  const std::filesystem::path file = scratch() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return file;
}

// Runs the main-thread queue as the frame loop would, until no work under
// way elsewhere has a task left to hand back: what a package read or a
// picture decode gives, and what that starts in turn.
inline void settle() {
  runtime::MainThreadQueue& queue = runtime::MainThreadQueue::shared();
  do {
    queue.waitForAnnounced();
    queue.drain();
  } while (queue.awaiting());
}

}  // namespace fuzzsupport
