/*
 * Keeps the store channel and works out where the data files lie. The development check and the
 * data directory are computed on first use and cached in the session's state; path lookups all
 * build on that cached directory.
 */
#include "quorvel/core/Platform.h"

#include <filesystem>

#include "quorvel/core/FileAccess.h"
#include "quorvel/core/Session.h"
#include "quorvel/util/Assert.h"

namespace quorvel::core {

namespace fs = std::filesystem;

namespace {

// An empty optional means not chosen yet for the channel and not worked out yet for the two cached
// answers.
struct State {
  std::optional<std::string> platform;
  std::string relativeTestAssetPath = "../../Assets/";
  std::string assetDirectory = "Data";
  std::string applicationDirectory = ".";
  std::optional<bool> development;
  std::optional<std::string> dataDirectory;
};

State& state() { return Session::get<State>(); }

}  // namespace

// The cached answers are not cleared here, so the directories passed in count only if no path has
// been asked for yet.
void Platform::init(const std::string& platform, const std::string& relativeTestAssetPath,
                    const std::string& assetDirectory) {
  util::Assert(platform == GOOGLE_PLAY || platform == AMAZON || platform == APP_STORE || platform == TEST,
               "Platform is not correct.");
  State& s = state();
  s.platform = platform;
  s.relativeTestAssetPath = relativeTestAssetPath;
  s.assetDirectory = assetDirectory;
}

const std::optional<std::string>& Platform::platform() { return state().platform; }

void Platform::swapPlatform(const std::string& platform) { state().platform = platform; }

void Platform::setApplicationDirectory(const std::string& directory) {
  State& s = state();
  s.applicationDirectory = directory;
  // Both cached answers depend on the application directory and must be dropped together.
  s.development.reset();
  s.dataDirectory.reset();
}

bool Platform::isDevelopmentEnvironment() {
  State& s = state();
  if (!s.development)
    s.development = !FileAccess::shared().exists((fs::path(s.applicationDirectory) / s.assetDirectory).string());
  return *s.development;
}

const std::string& Platform::virtualApplicationDirectory() {
  State& s = state();
  if (!s.dataDirectory) {
    fs::path directory = fs::path(s.applicationDirectory);
    // In a development tree, "/work/out/bin" with the default paths gives
    // "/work/out/bin/../../Assets/Data", normalized to "/work/Assets/Data"; an installed game gets
    // "/work/out/bin/Data".
    if (isDevelopmentEnvironment()) directory /= s.relativeTestAssetPath;
    directory /= s.assetDirectory;
    s.dataDirectory = directory.lexically_normal().string();
  }
  return *s.dataDirectory;
}

// Normalizing works on the text of the path alone, without looking at the disk.
std::string Platform::resolvePath(const std::string& relativePath) {
  return (fs::path(virtualApplicationDirectory()) / relativePath).lexically_normal().string();
}

bool Platform::fileExists(const std::string& relativePath) {
  return FileAccess::shared().exists(resolvePath(relativePath));
}

}  // namespace quorvel::core
