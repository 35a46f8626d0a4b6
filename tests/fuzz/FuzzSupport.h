#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "runtime/MainThreadQueue.h"

// What the harnesses share: a scratch folder of the process, files written
// from an input, and the main-thread queue drained as the frame loop would.
namespace fuzzsupport {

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

// Drains the main-thread queue until done() holds or two seconds pass.
inline bool drainUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (runtime::MainThreadQueue::shared().drain() == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace fuzzsupport
