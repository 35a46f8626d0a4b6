#include "quorvel/core/Platform.h"

#include <filesystem>

#include "quorvel/core/FileAccess.h"
#include "quorvel/util/Assert.h"

namespace quorvel::core {

namespace fs = std::filesystem;

void Platform::init(const std::string& platform, const std::string& relativeTestAssetPath,
                    const std::string& assetDirectory) {
  util::Assert(platform == GOOGLE_PLAY || platform == AMAZON || platform == APP_STORE || platform == TEST,
               "Platform is not correct.");
  platform_ = platform;
  relativeTestAssetPath_ = relativeTestAssetPath;
  assetDirectory_ = assetDirectory;
}

void Platform::setApplicationDirectory(const std::string& directory) {
  applicationDirectory_ = directory;
  development_.reset();
  dataDirectory_.reset();
}

bool Platform::isDevelopmentEnvironment() {
  if (!development_)
    development_ = !FileAccess::shared().exists((fs::path(applicationDirectory_) / assetDirectory_).string());
  return *development_;
}

const std::string& Platform::virtualApplicationDirectory() {
  if (!dataDirectory_) {
    fs::path directory = fs::path(applicationDirectory_);
    if (isDevelopmentEnvironment()) directory /= relativeTestAssetPath_;
    directory /= assetDirectory_;
    dataDirectory_ = directory.lexically_normal().string();
  }
  return *dataDirectory_;
}

std::string Platform::resolvePath(const std::string& relativePath) {
  return (fs::path(virtualApplicationDirectory()) / relativePath).lexically_normal().string();
}

bool Platform::fileExists(const std::string& relativePath) {
  return FileAccess::shared().exists(resolvePath(relativePath));
}

}  // namespace quorvel::core
