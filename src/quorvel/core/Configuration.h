#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel::core {

// Layout sizes, debug switches, sound group names and animation switches.
// Each field is also a configuration key under its own name; init() lets
// "Configuration.yaml" in the data directory and then ".quor_escape_rc" in
// the home directory override them.
class Configuration {
 public:
  static inline int32_t sceneWidth = 860;
  static inline int32_t sceneHeight = 540;
  static inline int32_t gameWidth = 960;
  static inline int32_t gameHeight = 540;
  static inline int32_t contentWidth = 1036;
  static inline int32_t contentHeight = 720;
  static inline int32_t screenWidth = -1;  // -1 until the screen is known
  static inline int32_t screenHeight = -1;
  static inline int32_t itemWidth = 100;
  static inline int32_t itemHeight = 84;
  static inline int32_t levelDisplayHeight = 40;
  static inline int32_t actorWidth = 624;
  static inline int32_t itemStartOffset = 119;
  static inline bool debugShowLoadMessages = true;
  static inline bool debugSkinWatcher = false;
  static inline bool debugMenuControls = false;
  static inline bool debugSoundMessages = false;
  static inline bool debugShowSoundList = false;
  static inline bool debugSoundListEnabled = false;
  static inline std::string musicGroup = "Music";
  static inline std::string soundGroup = "Sound";
  static inline bool expensiveAnimation = false;
  static inline bool lowCostAnimation = true;
  static inline bool reserveAdArea = true;
  // Worked out once from the built-in defaults above: a file that changes
  // contentWidth, itemWidth or itemHeight leaves them alone, but may set them
  // by their own keys.
  static inline int32_t contentWidthNoInventory = contentWidth + 100;
  static inline int32_t levelDisplayWidth = itemWidth;
  static inline int32_t actorHeight = itemHeight * 3;

  using Field = std::variant<int32_t*, bool*, std::string*>;
  // Every field by its key.
  static const std::map<std::string, Field, std::less<>>& fields();

  // Applies the project file, then the user file; missing files are skipped,
  // unreadable ones traced and skipped.
  static void init(const std::string& dataDirectory, const std::string& homeDirectory);
  // The same for the data directory of Platform and the user's home.
  static void init();
  // Applies the text of one configuration file.
  static void apply(std::string_view text);
  // The user's home directory: $HOME, else the current directory.
  static std::string homeDirectory();

 private:
  static void applyFile(const std::string& path);
};

}  // namespace quorvel::core
