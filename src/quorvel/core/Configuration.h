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
// the home directory override them. The values are the current session's:
// Configuration::get().screenWidth.
class Configuration {
 public:
  static Configuration& get();

  int32_t sceneWidth = 860;
  int32_t sceneHeight = 540;
  int32_t gameWidth = 960;
  int32_t gameHeight = 540;
  int32_t contentWidth = 1036;
  int32_t contentHeight = 720;
  int32_t screenWidth = -1;  // -1 until the screen is known
  int32_t screenHeight = -1;
  int32_t itemWidth = 100;
  int32_t itemHeight = 84;
  int32_t levelDisplayHeight = 40;
  int32_t actorWidth = 624;
  int32_t itemStartOffset = 119;
  bool debugShowLoadMessages = true;
  bool debugSkinWatcher = false;
  bool debugMenuControls = false;
  bool debugSoundMessages = false;
  bool debugShowSoundList = false;
  bool debugSoundListEnabled = false;
  std::string musicGroup = "Music";
  std::string soundGroup = "Sound";
  bool expensiveAnimation = false;
  bool lowCostAnimation = true;
  bool reserveAdArea = true;
  // Worked out once from the built-in defaults above: a file that changes
  // contentWidth, itemWidth or itemHeight leaves them alone, but may set them
  // by their own keys.
  int32_t contentWidthNoInventory = contentWidth + 100;
  int32_t levelDisplayWidth = itemWidth;
  int32_t actorHeight = itemHeight * 3;

  using Field = std::variant<int32_t Configuration::*, bool Configuration::*, std::string Configuration::*>;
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
