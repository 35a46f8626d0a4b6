#pragma once
#include <optional>
#include <string>

namespace quorvel::core {

// The store channel the game runs on, and where its data files lie; both
// are the current session's.
class Platform {
 public:
  static constexpr const char* TEST = "Test";
  static constexpr const char* GOOGLE_PLAY = "GooglePlay";
  static constexpr const char* AMAZON = "Amazon";
  static constexpr const char* APP_STORE = "AppStore";

  // Raises "Platform is not correct." for any other channel, storing nothing.
  static void init(const std::string& platform, const std::string& relativeTestAssetPath = "../../Assets/",
                   const std::string& assetDirectory = "Data");
  // The folder of the executable; set once at start-up, before the data
  // directory is first asked for.
  static void setApplicationDirectory(const std::string& directory);

  static const std::optional<std::string>& platform();
  static bool isGooglePlay() { return platform() == GOOGLE_PLAY; }
  static bool isAmazon() { return platform() == AMAZON; }
  static bool isAppStore() { return platform() == APP_STORE; }
  static bool isAndroid() { return isGooglePlay() || isAmazon(); }
  // Replaces the channel without any check; the data directory stays.
  static void swapPlatform(const std::string& platform);

  // Installed when the asset directory sits beside the executable; worked out
  // once.
  static bool isDevelopmentEnvironment();
  // Installed: the asset directory beside the executable; in a development
  // tree: the relative development path and the asset directory, from the
  // executable's folder. Worked out once.
  static const std::string& virtualApplicationDirectory();
  // The path of a data file (native form); it need not exist.
  static std::string resolvePath(const std::string& relativePath);
  static bool fileExists(const std::string& relativePath);
};

}  // namespace quorvel::core
