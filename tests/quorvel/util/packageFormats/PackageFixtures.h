#pragma once
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <zip.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/util/packageFormats/IPackage.h"
#include "runtime/MainThreadQueue.h"

// Pictures, archives and a next-turn queue made at test time.
namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A w x h picture filled with one colour, encoded as PNG or JPEG.
inline Bytes encodePicture(int w, int h, std::array<std::uint8_t, 4> rgba, bool jpeg = false) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, rgba[0], rgba[1], rgba[2], rgba[3]));
  const auto file = std::filesystem::temp_directory_path() / ("drelmoor-picture-" + std::to_string(::getpid()));
  if (jpeg)
    IMG_SaveJPG(surface, file.c_str(), 95);
  else
    IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  Bytes bytes = readFile(file);
  std::filesystem::remove(file);
  return bytes;
}

// A ZIP archive of the given entries (name, contents).
inline void writeZip(const std::filesystem::path& path, const std::vector<std::pair<std::string, Bytes>>& entries) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  zip_close(archive);  // reads the buffers, which outlive it
}

// A temporary folder, removed with its contents.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() / ("drelmoor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string operator/(const std::string& name) const { return (path / name).string(); }
  static int& counter() {
    static int n = 0;
    return n;
  }
};

// Stands in for the runtime's next-turn queue. settle() does what the frame
// loop does for a package: lets the background work under way finish, runs
// what it hands back to the main thread, then the next-turn tasks.
struct NextTurn {
  std::vector<std::function<void()>> tasks;
  quorvel::util::packageFormats::IPackage::Defer defer() {
    return [this](std::function<void()> task) { tasks.push_back(std::move(task)); };
  }
  void run() {
    auto now = std::exchange(tasks, {});
    for (auto& task : now) task();
  }
  void settle() {
    auto& queue = runtime::MainThreadQueue::shared();
    queue.waitForAnnounced();
    queue.drain();
    run();
  }
};

}  // namespace fixtures
